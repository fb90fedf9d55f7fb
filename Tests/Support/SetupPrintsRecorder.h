// A render-layer base whose implementation's set-up notes what had been printed by then, so a
// test can tell that the base logged its line first.
#pragma once

#include "Support/OutputCapture.h"

#include <string>
#include <vector>

template <typename Base>
class SetupPrintsRecorder : public Base
{
public:
    explicit SetupPrintsRecorder(OutputCapture& output_)
        : output(output_)
    {
    }

    std::vector<std::string> printsAtSetup;

private:
    void SetupImplementation() override { printsAtSetup = output.PrintedLines(); }

    OutputCapture& output;
};
