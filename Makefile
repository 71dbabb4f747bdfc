# Front door: `make play` starts the game in a window, `make test` runs every
# test. Both install what is missing, build, and generate the assets first.
JOBS ?= $(shell nproc)

.PHONY: deps build build-asan build-tsan build-fuzz build-arm64 build-armhf play test fuzz bench format lint clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

# Only the tests whose code runs on more than one thread.
TSAN_TESTS := host_test save_files_test
TSAN_PATTERN := ^(host_test|save_files_test)$$

build-tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS) --target $(TSAN_TESTS)

# The libFuzzer targets: clang, and only the rules and the few files they need.
build-fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# The whole game for arm64 and 32-bit ARM, its tests run under qemu-user;
# both use the asset pack and the driver of the default tree (build/).
build-arm64: build
	cmake --preset arm64
	cmake --build --preset arm64 -j $(JOBS)

build-armhf: build
	cmake --preset armhf
	cmake --build --preset armhf -j $(JOBS)

play: build
	./build/zumpel

test: build build-asan build-tsan build-fuzz build-arm64 build-armhf
	ctest --preset default -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	ctest --preset tsan -j $(JOBS) -R '$(TSAN_PATTERN)'
	ctest --preset arm64 -j $(JOBS)
	ctest --preset armhf -j $(JOBS)
	bash fuzz/run.sh smoke

# Ten minutes per target (FUZZ_SECONDS=N to change); findings stay in build-fuzz/.
fuzz: build-fuzz
	bash fuzz/run.sh campaign

bench: build
	bash bench/run.sh

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# clang-tidy with the checks of .clang-tidy over every source of the build.
lint: deps
	cmake --preset default
	run-clang-tidy -p build -j $(JOBS) -quiet '/(src|engine|host|tools|bench|fuzz|tests)/'

clean:
	rm -rf build build-asan build-tsan build-fuzz build-arm64 build-armhf
