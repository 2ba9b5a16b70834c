# A thin front for the CMake presets. README.md describes the targets.

PREFIX ?= /usr/local
FUZZ_SECONDS ?= 600
JOBS ?= $(shell nproc)

SOURCES = $(shell find src skin tools tests docs -name '*.cpp' -o -name '*.h' -o -name '*.c' 2>/dev/null)
NEED = @scripts/install-packages build

# $(call build,PRESET,CMAKE OPTIONS,TARGETS)
build = cmake --preset $1 $2 --log-level=WARNING >/dev/null && cmake --build build/$1 -j $(JOBS) $(if $3,--target $3)
# Most tests wait on a line or a timer, so more of them than cores can run at once.
check = ctest --test-dir build/$1 -j $$((2 * $(JOBS))) --output-on-failure --no-tests=error

.PHONY: all run test test-asan test-tsan test-arm fuzz bench gallery format lint install clean
.NOTPARALLEL:

all:
	$(NEED)
	$(call build,release,-DCORVANE_TESTS=OFF)

run:
	$(NEED) run
	$(call build,release,-DCORVANE_TESTS=OFF)
	@scripts/run build/release build/tour

test:
	$(NEED) test
	$(call build,release,-DCORVANE_TESTS=ON)
	$(call check,release)

test-asan test-tsan: test-%:
	$(NEED) test clang
	$(call build,$*)
	$(call check,$*)

test-arm:
	$(NEED) arm
	@scripts/fetch-armhf-converters build/arm/debian-armhf
	$(call build,arm)
	$(call check,arm)

fuzz:
	$(NEED) test clang
	$(call build,fuzz,,$(basename $(notdir $(wildcard tests/Fuzz/*Fuzz.cpp))))
	scripts/fuzz build/fuzz $(FUZZ_SECONDS)

bench:
	$(NEED) test
	$(call build,release,-DCORVANE_TESTS=ON)
	@for bench in $(basename $(wildcard tests/Bench/*Bench.cpp)); do build/release/$$bench || exit; done

gallery:
	$(NEED) test
	$(call build,release,-DCORVANE_TESTS=ON,Gallery)
	build/release/tools/Gallery tools/Gallery/scenes.txt build/gallery

lint:
	$(NEED) test lint
	@clang-format --dry-run --Werror $(SOURCES)
	cmake --preset release -DCORVANE_TESTS=ON >/dev/null
	@find src skin tools -name '*.cpp' | xargs -P $(JOBS) -n 1 clang-tidy -p build/release --quiet \
		--extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics

format:
	@scripts/install-packages lint
	@clang-format -i $(SOURCES)

install: all
	cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build
