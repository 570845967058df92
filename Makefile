# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Drillmate developers
# Thin wrappers over the project's own script and the presets of CMakePresets.json.
JOBS ?= $(shell nproc)
# How long `make fuzz` runs each target, in seconds.
FUZZ_SECONDS ?= 60

.PHONY: run test test-locales test-fresh test-sanitize fuzz bench package debian-package dist deps build clean

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "make run: there is no display to open the program's window on."; \
	    echo "Run it on a desktop, or under a virtual X server:"; \
	    echo "    xvfb-run -a build/src/drillmate"; \
	    exit 1; \
	fi
	./build/src/drillmate

# In the caller's locale, built under build/locales where the machine lacks it.
test: build
	scripts/install-deps test package accessibility
	scripts/with-locale build/locales ctest --preset default

# The suite under C.UTF-8, de_DE.UTF-8 and fr_FR.UTF-8, with the same tests run in each.
test-locales: build
	scripts/install-deps test package accessibility
	scripts/test-locales

# `make test` and the package's real install on fresh minbase roots of the stable Debian
# releases (needs root); RELEASES=trixie, say, for one, and RELEASES="bookworm trixie forky"
# with Debian testing too, which CI does not run yet.
RELEASES ?= bookworm trixie
test-fresh:
	scripts/test-fresh $(RELEASES)

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer; any report fails.
test-sanitize: deps
	scripts/install-deps test package accessibility
	CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) cmake --workflow --preset sanitize

fuzz:
	scripts/install-deps fuzz
	CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) cmake --workflow --preset fuzz
	scripts/fuzz $(FUZZ_SECONDS)

bench: deps
	scripts/install-deps bench test screenshot
	CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) cmake --workflow --preset bench
	./build-bench/bench/bench_generators
	./build-bench/bench/answer_memory
	bench/startup build-bench

# The Debian source and binary packages of the committed tree (packaging/debian), built with
# dpkg-buildpackage as a distribution builds them, in build-debian/; no root needed.
package: deps
	scripts/install-deps package
	JOBS=$(JOBS) scripts/package

# Its name before CPack's package was retired.
debian-package: package

# The release tarball drillmate-VERSION.tar.xz of the committed tree, at the tree's top.
dist:
	scripts/dist

deps:
	scripts/install-deps build run

# Debian's own build flags where dpkg-dev is installed (build-essential brings it): the stack
# protector, _FORTIFY_SOURCE, format security, RELRO and BIND_NOW, as the distribution builds
# the package; the hardening test of make test then checks the program and the module for them.
ifneq ($(shell command -v dpkg-buildflags),)
buildflags = $(shell DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get $(1))
DEBIAN_FLAGS = -DDRILLMATE_DEBIAN_FLAGS=ON \
    "-DCMAKE_CXX_FLAGS=$(call buildflags,CPPFLAGS) $(call buildflags,CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(call buildflags,LDFLAGS)" \
    "-DCMAKE_SHARED_LINKER_FLAGS=$(call buildflags,LDFLAGS)" \
    "-DCMAKE_MODULE_LINKER_FLAGS=$(call buildflags,LDFLAGS)"
endif

build: deps
	cmake --preset default $(DEBIAN_FLAGS)
	cmake --build --preset default -j $(JOBS)

clean:
	rm -rf build build-sanitize build-fuzz build-bench build-debian
