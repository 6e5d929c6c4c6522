#include "bench/bench.h"
#include "support/folders.h"
#include "support/offscreen.h"
#include "ui/application.h"

#include <QProcess>

#include <cstdio>

namespace tarvelo {
namespace {

const char* const Usage = "tarvelo-bench [SMALL-SHOP LARGE-SHOP]";

/// The order of the figures on output.
const QStringList Order{"start_ms",     "scan_p95_ms",  "search_p95_ms", "save_ratio",
                        "growth_ratio", "inventory_ms", "year_ms",       "year_ratio",
                        "preview_ms",   "exit_ms",      "peak_mib"};

/// Returns the milliseconds that it took.
double makeSample(const QString& folder, const QStringList& options)
{
    const auto start = Clock::now();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QDir(QCoreApplication::applicationDirPath()).filePath("tarvelo-sample"),
                  QStringList{folder} + options);
    if (!process.waitForFinished(600'000) || process.exitCode() != 0)
        throw Failure("tarvelo-sample failed on " + folder);
    return millisecondsBetween(start, Clock::now());
}

int bench(int argc, char** argv)
{
    useOffscreenDisplay(
        [](const QString& warning) { std::fprintf(stderr, "Qt warns: %s\n", qPrintable(warning)); });
    const Application application(argc, argv);
    const QStringList arguments = Application::arguments().mid(1);
    if (!arguments.isEmpty() && arguments.size() != 2) {
        std::fprintf(stderr, "Usage: %s\n", Usage);
        return 2;
    }
    try {
        // The shops are copies, so that the sales and packing of a run change no given folder.
        QTemporaryDir folder;
        const QString small = folder.filePath("small");
        const QString large = folder.filePath("large");
        Figures figures;
        if (arguments.isEmpty()) {
            makeSample(small, {});
            std::fprintf(stderr, "  tarvelo-sample --large, ms\t%.0f\n", makeSample(large, {"--large"}));
        } else {
            copyFolder(arguments[0], small);
            copyFolder(arguments[1], large);
        }
        const Figures measured = measure(small, large, QCoreApplication::applicationFilePath());
        figures.insert(figures.end(), measured.begin(), measured.end());
        std::ranges::sort(figures, {}, [](const auto& figure) { return Order.indexOf(figure.first); });
        for (const auto& [name, value] : figures)
            std::printf("%s\t%.*f\n", qPrintable(name), value < 10 ? 2 : 0, value);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

} // namespace
} // namespace tarvelo

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--login")
        return tarvelo::probeLogin(argc, argv, QString::fromLocal8Bit(argv[2]));
    return tarvelo::bench(argc, argv);
}
