// The desktop's dialog program, zenity, run as a child process: the file dialogs and
// the crash dialog show themselves through it where it is installed. Dialogs are
// switched off for runs that must never wait on a user: KESTU_NO_DIALOGS set to
// anything but "0", or CI set.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

class ZenityProcess
{
public:
    static bool AreDialogsSuppressed();
    // The program's path on PATH; empty when it is not installed.
    static std::string FindProgram();
    // zenity reads its texts as markup: the text with '&', '<' and '>' escaped.
    static std::string EscapeMarkup(const char* text);

    // Starts zenity with the arguments. Its standard input and output become pipes when
    // input or output is given (the caller closes its ends), otherwise /dev/null and this
    // process's output. A failed start is logged as "<dialogName> not shown: <reason>".
    // The process id, or -1.
    static pid_t Start(const std::vector<std::string>& arguments, const char* dialogName, int* input, int* output);
    // Waits for the process to end; its wait status.
    static int WaitFor(pid_t child);
    // Runs zenity to its end and collects what it prints; true when it ended with 0 (the
    // user chose OK or something).
    static bool Run(const std::vector<std::string>& arguments, const char* dialogName, std::string& printed);
    // The same with input written to its standard input first (a list's rows, which so
    // never pass for options). A zenity that stops reading early ends the writing quietly.
    static bool Run(const std::vector<std::string>& arguments, const char* dialogName, const std::string& input,
                    std::string& printed);

private:
    // input: null leaves standard input at /dev/null.
    static bool RunWithInput(const std::vector<std::string>& arguments, const char* dialogName,
                             const std::string* input, std::string& printed);
};
