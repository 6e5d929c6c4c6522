#pragma once

#include "stage/stage.h"

#include <chrono>

namespace tarvelo {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to);
double median(std::vector<double> samples);
double percentile95(std::vector<double> samples);

/// Notes when the screens were last painted.
class PaintWatch : public QObject {
public:
    PaintWatch();

    /// Runs `action` and returns the milliseconds from its start to the last paint that it caused. Throws
    /// when nothing was painted.
    double time(const std::function<void()>& action);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::optional<Clock::time_point> m_lastPaint;
};

/// The shop in `folder` on the stage, its clock at the present moment and its till printing no ticket.
class BenchStage : public Stage {
public:
    explicit BenchStage(const QString& folder);

    PaintWatch paints;
};

/// What one run of the benchmark prints, in order.
using Figures = std::vector<std::pair<QString, double>>;

/// The figures of the shops in these folders, which are left as they were.
Figures measure(const QString& smallShop, const QString& largeShop, const QString& loginProbe);

/// Runs the program on the shop in `folder` until its login is painted, then prints the monotonic
/// clock's nanoseconds and ends the process.
int probeLogin(int argc, char** argv, const QString& folder);

} // namespace tarvelo
