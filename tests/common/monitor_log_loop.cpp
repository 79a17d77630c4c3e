// krx-monitor-log-loop DIR: appends status records to the monitor log in DIR,
// one after another, until it is killed. The test that kills it checks that
// every line the log holds is whole. After its first line it prints "logged"
// on a line of its own.

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

#include "monitor/monitor_log.h"
#include "monitor/status_sample.h"

using namespace krx;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: krx-monitor-log-loop DIR\n");
        return 2;
    }
    MonitorLog log(QString::fromLocal8Bit(argv[1]));
    StatusSample sample;
    // Noon of one day: the loop never crosses midnight.
    sample.ms = QDateTime(QDate(2026, 12, 13), QTime(12, 0)).toMSecsSinceEpoch();
    sample.status.inputValueValid = true;
    sample.status.temperatureValid = true;
    sample.status.balanceValid = true;
    for (auto& scale : sample.scales) scale.sensorType = 2, scale.minText = "4", scale.maxText = "20";
    for (long n = 0;; ++n) {
        sample.ms += 83;
        sample.status.inputValues = {std::uint16_t(n % 4096), std::uint16_t((n * 7) % 4096), 1000, 4095};
        sample.status.mainsVoltage = std::uint8_t(120 + n % 10);
        sample.status.balance = float(n % 1000) + 0.25f;
        if (!log.append(sample)) {
            std::fprintf(stderr, "%s\n", qPrintable(log.error()));
            return 1;
        }
        if (n == 0) {
            std::printf("logged\n");
            std::fflush(stdout);
        }
    }
}
