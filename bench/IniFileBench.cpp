// Reading a settings file that nobody changes: a settled file is only looked at (stat), a young one
// is read and compared, and neither is parsed again. Each write is flushed to disk.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/rt/IniFile.h"

namespace {

std::string makeFile(bool settled) {
    std::string path = (std::filesystem::temp_directory_path() / "vitbench-XXXXXX").string();
    const int fd = ::mkstemp(path.data());
    if (fd >= 0) ::close(fd);
    std::ofstream out(path, std::ios::binary);
    for (int s = 0; s < 50; ++s) {
        out << "[Section" << s << "]\r\n";
        for (int k = 0; k < 20; ++k) out << "Key" << k << "=value " << s << "." << k << "\r\n";
    }
    out.close();
    // Settled: last changed long enough ago that its time stamps alone prove it unchanged.
    if (settled) std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    return path;
}

void readUnchanged(benchmark::State& state) {
    const std::string path = makeFile(state.range(0) != 0);
    rt::IniFile ini(rt::cp1252::fromUtf8(path));
    for (auto _ : state) benchmark::DoNotOptimize(ini.readString("Section49", "Key19", ""));
    std::filesystem::remove(path);
}
BENCHMARK(readUnchanged)->Arg(1)->Arg(0)->ArgName("settled");

void writeOneKey(benchmark::State& state) {
    const std::string path = makeFile(false);
    rt::IniFile ini(rt::cp1252::fromUtf8(path));
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ini.writeInteger("Section25", "Counter", ++n));
    std::filesystem::remove(path);
}
BENCHMARK(writeOneKey);

}  // namespace
