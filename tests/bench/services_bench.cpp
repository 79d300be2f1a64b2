// What the services add to a step: the save's commit and the HTTP poll.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/storage/save_store.h"

namespace {

std::string freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ripple-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// A step that writes a payment and its goods.
void SaveStepWithTwoWrites(benchmark::State& state) {
    std::string folder = freshFolder();
    {
        SaveStore::Options options;
        options.folder = folder;
        auto store = SaveStore::open(options);
        int coins = 0;
        for (auto _ : state) {
            store->beginStep();
            store->setInt("coins", ++coins);
            store->setInt("goods", coins);
            store->commitStep();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveStepWithTwoWrites);

// The usual step: nobody wrote anything.
void SaveStepWithoutWrites(benchmark::State& state) {
    auto store = SaveStore::open({});
    for (auto _ : state) {
        store->beginStep();
        store->commitStep();
    }
}
BENCHMARK(SaveStepWithoutWrites);

void HttpPollIdle(benchmark::State& state) {
    HttpClient http;
    for (auto _ : state) http.poll();
}
BENCHMARK(HttpPollIdle);

}  // namespace
