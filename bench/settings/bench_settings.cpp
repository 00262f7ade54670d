// Speed of the settings file at a mebibyte, in the shapes that hurt most:
// tens of thousands of small sections, one huge value, tens of thousands of
// keys in the balance's own section. Each read and
// write goes through the file as the game's do (a write includes its flush to
// disk); the Find ones look up the balance in text already in memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "settings/ini_format.h"
#include "settings/ini_settings_store.h"
#include "settings/settings_keys.h"

namespace fs = std::filesystem;
using namespace settings_keys;

namespace {

constexpr size_t kMiB = 1 << 20;

enum Shape { ManySections = 0, HugeValue = 1, ManyKeys = 2 };

// A file of about a mebibyte of the shape, the balance at its very end.
std::string fileText(Shape shape)
{
    std::string text;
    if (shape == ManySections) {
        for (int i = 0; text.size() < kMiB; ++i)
            text += "[other" + std::to_string(i) + "/s]\nk=v\n";
    } else if (shape == ManyKeys) {
        // Every key in the balance's own section, so each one is compared.
        text = "[MOX50/Fsec]\n";
        for (int i = 0; text.size() < kMiB; ++i)
            text += "key%5C" + std::to_string(i) + "=1\n";
        return text + "Fset=250\n";
    } else {
        text = "[big/value]\nv=";
        for (int i = 0; text.size() < kMiB; ++i)
            text += "text%25with%2Fescapes" + std::to_string(i);
        text += '\n';
    }
    return text + "\n[MOX50/Fsec]\nFset=250\n";
}

class SettingsFile {
public:
    explicit SettingsFile(Shape shape)
        : m_dir(fs::temp_directory_path() / ("vantoro-bench-settings-" + std::to_string(::getpid())))
    {
        fs::create_directories(m_dir);
        std::ofstream(m_dir / "settings.ini", std::ios::binary) << fileText(shape);
    }
    ~SettingsFile()
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    fs::path path() const { return m_dir / "settings.ini"; }

private:
    fs::path m_dir;
};

const char* shapeName(int64_t shape)
{
    return shape == ManySections ? "many small sections" : shape == HugeValue ? "one huge value" : "many keys";
}

void BM_Read(benchmark::State& bench)
{
    SettingsFile file(static_cast<Shape>(bench.range(0)));
    IniSettingsStore store(file.path());
    for (auto _ : bench) {
        std::string balance = store.read(kBalanceApp, kBalanceSection, kBalanceKey, "0");
        if (balance != "250")
            bench.SkipWithError("the balance was not read");
        benchmark::DoNotOptimize(balance);
    }
    bench.SetLabel(shapeName(bench.range(0)));
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * fs::file_size(file.path())));
}

void BM_Write(benchmark::State& bench)
{
    SettingsFile file(static_cast<Shape>(bench.range(0)));
    IniSettingsStore store(file.path());
    int credits = 0;
    for (auto _ : bench) {
        if (!store.write(kBalanceApp, kBalanceSection, kBalanceKey, std::to_string(1000 + credits++ % 9000)))
            bench.SkipWithError(store.lastError().c_str());
    }
    bench.SetLabel(shapeName(bench.range(0)));
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * fs::file_size(file.path())));
}

void BM_Find(benchmark::State& bench)
{
    const ini::Document doc(fileText(static_cast<Shape>(bench.range(0))));
    for (auto _ : bench)
        benchmark::DoNotOptimize(doc.find(kBalanceApp, kBalanceSection, kBalanceKey));
    bench.SetLabel(shapeName(bench.range(0)));
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * doc.text().size()));
}

} // namespace

BENCHMARK(BM_Read)->Arg(ManySections)->Arg(HugeValue)->Arg(ManyKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Arg(ManySections)->Arg(HugeValue)->Arg(ManyKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Find)->Arg(ManySections)->Arg(HugeValue)->Arg(ManyKeys)->Unit(benchmark::kMillisecond);
