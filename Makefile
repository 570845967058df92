# Thin wrappers over the project's own script, CMake and CTest.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test deps build clean

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "make run: there is no display to open the program's window on."; \
	    echo "Run it on a desktop, or under a virtual X server:"; \
	    echo "    xvfb-run -a $(BUILD)/src/drillmate"; \
	    exit 1; \
	fi
	./$(BUILD)/src/drillmate

test: build
	scripts/install-deps test
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

deps:
	scripts/install-deps build run

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD)
