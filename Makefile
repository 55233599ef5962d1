# Lanehop: `make play` builds and starts the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE_DIR := build/release
TEST_DIR := build/test
SANITIZE_DIR := build/sanitize
ARGS ?=

.PHONY: play test bench sanitize clean bootstrap bootstrap-play format format-check lanecheck

bootstrap:
	@bash scripts/bootstrap test

bootstrap-play:
	@bash scripts/bootstrap play

$(RELEASE_DIR)/lanehop: bootstrap-play
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DLANEHOP_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target lanehop

play: $(RELEASE_DIR)/lanehop
	./$(RELEASE_DIR)/lanehop $(ARGS)

test: bootstrap
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLANEHOP_BENCH=OFF
	cmake --build $(TEST_DIR) -j $(JOBS)
	ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)

sanitize: bootstrap
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DLANEHOP_SANITIZE=ON -DLANEHOP_BENCH=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

bench: bootstrap
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DLANEHOP_TESTS=OFF -DLANEHOP_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	@for b in $(RELEASE_DIR)/bench/*_bench; do echo "== $$b"; $$b; done

# Proves every block and obstacle group passable (ARGS="--fillings 200" for a quick pass).
lanecheck: bootstrap-play
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DLANEHOP_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target lanecheck
	./$(RELEASE_DIR)/tools/lanecheck/lanecheck $(ARGS)

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

# Fails on any source that differs from .clang-format (CI runs it).
format-check: bootstrap
	clang-format --dry-run --Werror $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build
