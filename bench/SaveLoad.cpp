// Saving and loading a long-played record: the durable save must stay close
// to the bare cost of an fsync of the same bytes, and the load well under a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "data/AtomicFile.h"
#include "data/SavedDatas.h"
#include "harness/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Vantor::SavedDatas;

// Built from fixed values and loop indices, so every call gives the same record, and the save, the
// load and the fsync floor work on equal data. Entry 6 of the famous levels, for instance, is
// {true, 2, true}.
SavedDatas LargeRecord() {
  SavedDatas record;
  record.coins = 123456789;
  record.hardCurrencies = 4321;
  record.diamonds = 57;
  record.sessionCount = 812;
  for (int i = 0; i < 200; ++i) record.finishedCases.push_back(i);
  for (int i = 0; i < 50; ++i) record.famousLevelDatas.push_back({i % 2 == 0, i % 4, i % 3 == 0});
  for (int i = 0; i < 50; ++i) record.vipLevelDones.push_back(i % 2 == 0);
  for (int i = 0; i < 50; ++i) record.secretLevelDones.push_back(i % 3 == 0);
  record.dailySessionMinigameCounts = {3, 1, 0};
  return record;
}

// Created on first use and shared by the benchmarks for the rest of the process.
const fs::path& BenchFolder() {
  static const harness::TempFolder folder("casefile-bench-saveload");
  return folder.Path();
}

// Keeps the means for main to print after the library has finished. A repeated run overwrites its
// figure, and the map lists them by name.
std::map<std::string, double>& Figures() {
  static std::map<std::string, double> figures;
  return figures;
}

template <typename Body>
void Measure(benchmark::State& state, const char* figure, Body body) {
  double totalMs = 0;
  std::int64_t runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    body();
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++runs;
  }
  const double mean = runs > 0 ? totalMs / static_cast<double>(runs) : 0.0;
  state.counters[figure] = mean;
  Figures()[figure] = mean;
}

void BM_Save(benchmark::State& state) {
  const SavedDatas record = LargeRecord();
  const fs::path file = SavedDatas::path(BenchFolder());
  Measure(state, "save_ms", [&] {
    if (!SavedDatas::SaveDatas(record, file)) state.SkipWithError("save failed");
  });
}

void BM_Load(benchmark::State& state) {
  const fs::path file = SavedDatas::path(BenchFolder());
  // Writes the file itself, so the load also works when BM_Save is filtered out.
  SavedDatas::SaveDatas(LargeRecord(), file);
  // The load alone: decoding and filling the record, without the write-back.
  Measure(state, "load_ms", [&] {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    std::string bytes(static_cast<std::size_t>(fs::file_size(file)), '\0');
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    // Cuts the buffer to what was really read, so a short read leaves no padding zeros for the
    // decoder.
    bytes.resize(read);
    SavedDatas record = SavedDatas::FromFileBytes(bytes);
    // The three 50s match the lengths of the three level lists in LargeRecord.
    record.UpdateSaveDatas(50, 50, 50);
    // Keeps the compiler from dropping the work, as nothing else uses the record.
    benchmark::DoNotOptimize(record);
  });
}

void BM_FsyncFloor(benchmark::State& state) {
  // Encoded before the timing starts, so the floor holds only the writing and syncing.
  const std::string bytes = SavedDatas::ToFileBytes(LargeRecord());
  const fs::path file = BenchFolder() / "floor.bin";
  Measure(state, "fsync_floor_ms", [&] { Vantor::AtomicFile::WriteAndSyncOnly(file, bytes); });
}

BENCHMARK(BM_FsyncFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The figures go to stderr, apart from the library's report on stdout.
  std::fprintf(stderr, "record_bytes=%zu\n", SavedDatas::ToFileBytes(LargeRecord()).size());
  for (const auto& [name, value] : Figures()) std::fprintf(stderr, "%s=%.3f\n", name.c_str(), value);
  return 0;
}
