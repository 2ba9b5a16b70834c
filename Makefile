# A thin front for the CMake presets. README.md describes the targets.

PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

SOURCES = $(shell find src skin tools tests docs -name '*.cpp' -o -name '*.h' -o -name '*.c' 2>/dev/null)
NEED = @scripts/install-packages build

# $(call build,PRESET,CMAKE OPTIONS)
build = cmake --preset $1 $2 --log-level=WARNING >/dev/null && cmake --build build/$1 -j $(JOBS)
# Most tests wait on a line or a timer, so more of them than cores can run at once.
check = ctest --test-dir build/$1 -j $$((2 * $(JOBS))) --output-on-failure --no-tests=error

.PHONY: all test test-asan test-tsan test-arm format install clean
.NOTPARALLEL:

all:
	$(NEED)
	$(call build,release,-DCORVANE_TESTS=OFF)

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
	$(call build,arm)
	$(call check,arm)

format:
	@scripts/install-packages lint
	@clang-format -i $(SOURCES)

install: all
	cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build
