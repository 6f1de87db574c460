// Google Benchmark main for the benchmarks that need widgets: one QApplication for the run.
#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // Figures from the same offscreen platform as the tests, whatever desktop runs them.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
