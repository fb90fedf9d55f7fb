# The two commands of the README: `make run` and `make test`; the engineering
# habits: `make format`, `make format-check`, `make lint`, `make bench`, `make fuzz`.
JOBS ?= $(shell nproc)
RUN_DIR := build/release
# The program runs from a platform folder inside its data folder: its data root is "..".
PLATFORM_DIR := Data/Linux
TEST_DIR := build/test
TEST_FLAGS := -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DKESTU_SANITIZE=ON
# The optimised build CI checks for warnings; `make test` runs the whole matches in it.
OPTIMISED_DIR := build/relwithdebinfo
OPTIMISED_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DKESTU_BENCHMARKS=ON
BENCH_DIR := build/bench
FUZZ_DIR := build/fuzz
# Minutes of the long stress match of `make bench`'s program check.
PROGRAM_CHECK_MINUTES ?= 10
# Seconds each fuzz target runs for.
FUZZ_SECONDS ?= 60
# Where Tools/stage.sh notes the times of the stages of `make test` (and of CI after it).
export KESTU_STAGE_LOG := $(CURDIR)/build/stages.txt

.PHONY: deps build run test clean format format-check lint bench fuzz bot-match-checksums world-state-corpora

deps:
	@./Tools/install-deps.sh

build: deps
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTU_TESTS=OFF
	cmake --build $(RUN_DIR) -j $(JOBS)

# ARGS is handed to the program (`make run ARGS=-runStress`).
# Without a display the window opens on SDL's offscreen video driver, which still makes the
# OpenGL context (through EGL on Mesa's software renderer) and draws every frame unseen.
run: build
	@mkdir -p $(PLATFORM_DIR)
	cd $(PLATFORM_DIR) && \
	if [ -z "$$DISPLAY$$WAYLAND_DISPLAY$$SDL_VIDEODRIVER" ]; then export SDL_VIDEODRIVER=offscreen; fi && \
	exec ../../$(RUN_DIR)/KestuClient $(ARGS)

# An unformatted file, or a platform header included from Core/ or Game/, fails the tests before
# anything is built: `make format` applies the layout. Each stage's wall and CPU time is printed at
# the end (Tools/stage.sh). ctest runs the test suites in groups, a group in a process of its own
# (Tools/cmake/AddTestSuites.cmake); its timeout only catches a hung one. Line tables (-g1) are all
# a sanitizer report needs, and they build the tests in about two thirds of the time full debug
# information takes. The tests labelled "match" play whole headless matches of a hundred thousand
# ticks and more: they run in the optimised build, several times faster than under the sanitizers;
# the code paths they take also run under the sanitizers in the shorter tests. The suites labelled
# "every-build" (the maths that must give the same bits whatever the optimisation) run in both
# builds. Those suites form a program of their own, KestuMatchTests. Beside them the optimised stage
# builds the program itself and the program check (KestuProgramCheck, label "program"), which starts
# it as a person would and reads what it leaves.
test: deps
	@./Tools/stage.sh --reset
	./Tools/stage.sh "layout check" ./Tools/format.sh --check
	./Tools/stage.sh "include-layer check" ./Tools/check-layers.sh
	./Tools/stage.sh "configure (test)" cmake -S . -B $(TEST_DIR) -G Ninja $(TEST_FLAGS)
	./Tools/stage.sh "build (test)" cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ../../Tools/stage.sh "tests" ctest --output-on-failure -j $(JOBS) --timeout 900 -LE '^(match|program)$$'
	./Tools/stage.sh "configure (optimised)" cmake -S . -B $(OPTIMISED_DIR) -G Ninja $(OPTIMISED_FLAGS)
	./Tools/stage.sh "build (optimised matches and program)" cmake --build $(OPTIMISED_DIR) -j $(JOBS) --target KestuMatchTests KestuProgramCheck KestuClient
	cd $(OPTIMISED_DIR) && ../../Tools/stage.sh "whole matches and program check (optimised)" ctest --output-on-failure -j $(JOBS) --timeout 900 -L '^(match|every-build|program)$$'
	@./Tools/stage.sh --report

# Writes the checksum sequences the bot-match tests compare with (Tests/Support/BotMatchChecksums/)
# anew from the code as it stands, by running those tests in the optimised build in writing mode. A
# change that alters the simulation's results on purpose runs it and says so in its commit.
BOT_MATCH_CHECKSUM_TESTS := HeadlessBotMatchTest.BotsOnEverySeatPlayAWholeSkirmishThatItsOwnRecordingReplaysTickForTick:HeadlessBotMatchTest.TheBenchmarksMatchKeepsItsKeptChecksums
bot-match-checksums: deps
	cmake -S . -B $(OPTIMISED_DIR) -G Ninja $(OPTIMISED_FLAGS)
	cmake --build $(OPTIMISED_DIR) -j $(JOBS) --target KestuMatchTests
	KESTU_WRITE_BOT_MATCH_CHECKSUMS=1 SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null KESTU_NO_DIALOGS=1 \
	./$(OPTIMISED_DIR)/Tests/KestuMatchTests --gtest_filter=$(BOT_MATCH_CHECKSUM_TESTS)

# Writes the kept fuzz inputs of the world-state readers anew (Tests/Fuzz/Corpus/: the saved games,
# joining clients' states and recordings of the package "Fen" and of the shipped map, each from a
# short match in the current form of the state), by running the tests that check them in writing
# mode. A change of the state's form runs it and keeps the earlier form's inputs beside the new ones.
WORLD_STATE_CORPUS_TESTS := FenWorldStateCorpusTest.*:HighmoorWorldStateCorpusTest.*
world-state-corpora: deps
	cmake -S . -B $(TEST_DIR) -G Ninja $(TEST_FLAGS)
	cmake --build $(TEST_DIR) -j $(JOBS) --target KestuTests
	KESTU_WRITE_WORLD_STATE_CORPORA=1 SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null KESTU_NO_DIALOGS=1 \
	ASAN_OPTIONS=intercept_tls_get_addr=0 ./$(TEST_DIR)/Tests/KestuTests --gtest_filter=$(WORLD_STATE_CORPUS_TESTS)

format: deps
	./Tools/format.sh

format-check: deps
	./Tools/format.sh --check
	./Tools/check-layers.sh

lint: deps
	JOBS=$(JOBS) ./Tools/lint.sh

# Optimised, without sanitizers, and never built by `make test` or CI. Each results file is valid
# JSON after every run (Tools/bench.sh).
bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTU_TESTS=OFF -DKESTU_BENCHMARKS=ON
	cmake --build $(BENCH_DIR) -j $(JOBS) --target KestuBenchmarks
	./Tools/bench.sh $(BENCH_DIR)/results.json ./$(BENCH_DIR)/Benchmarks/KestuBenchmarks
	# The frames' CPU side on Mesa's no-op driver, which reads its switch once per process.
	GALLIUM_NOOP=1 ./Tools/bench.sh $(BENCH_DIR)/results-no-op-driver.json ./$(BENCH_DIR)/Benchmarks/KestuBenchmarks --benchmark_filter=OnNoOpDriver
	# The long form of the program check: a stress match of PROGRAM_CHECK_MINUTES in the optimised
	# program, its memory and CPU sampled every 30 s, judged as `make test` judges the short one.
	cmake -S . -B $(OPTIMISED_DIR) -G Ninja $(OPTIMISED_FLAGS)
	cmake --build $(OPTIMISED_DIR) -j $(JOBS) --target KestuProgramCheck KestuClient
	KESTU_PROGRAM_CHECK_MINUTES=$(PROGRAM_CHECK_MINUTES) ./$(OPTIMISED_DIR)/Tests/KestuProgramCheck --gtest_also_run_disabled_tests --gtest_filter='ProgramCheckTest.DISABLED_*'

# libFuzzer under clang with the address and undefined-behaviour sanitizers; never part of
# `make test` or CI. FUZZ_SECONDS=600 make fuzz runs each target for ten minutes.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTU_TESTS=OFF -DKESTU_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target KestuFuzzTargets
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_DIR=$(FUZZ_DIR) ./Tools/fuzz.sh

clean:
	rm -rf build
