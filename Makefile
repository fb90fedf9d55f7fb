# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
RUN_DIR := build/release
# The program runs from a platform folder inside its data folder: its data root is "..".
PLATFORM_DIR := Data/Linux
TEST_DIR := build/test

.PHONY: deps build run test clean

deps:
	@./Tools/install-deps.sh

build: deps
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTU_TESTS=OFF
	cmake --build $(RUN_DIR) -j $(JOBS)

# Without a display the window opens on SDL's dummy video driver.
run: build
	@mkdir -p $(PLATFORM_DIR)
	cd $(PLATFORM_DIR) && \
	if [ -z "$$DISPLAY$$WAYLAND_DISPLAY$$SDL_VIDEODRIVER" ]; then export SDL_VIDEODRIVER=dummy; fi && \
	exec ../../$(RUN_DIR)/KestuClient

test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DKESTU_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

clean:
	rm -rf build
