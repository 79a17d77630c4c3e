// The trend store: samples kept as they came, thinned to the lowest and
// highest of each second and of each ten seconds, a day at the monitor's
// full rate in fixed memory, a gap where no controller answered, and the
// events kept only when they change.

#include <QtTest>

#include <cmath>
#include <memory>

#include "monitor/trend_store.h"

using namespace krx;

namespace {

constexpr qint64 kStart = 1'765'000'000'000;  // a day in December 2025, on a whole ten seconds
constexpr TrendSeries kMains = TrendSeries::MainsVoltage;

}  // namespace

Q_DECLARE_METATYPE(TrendStore::Detail)

class TestTrendStore : public QObject {
    Q_OBJECT
private slots:
    void samples_areKeptAsTheyCame_thenThinnedPerInterval();
    void aDayAtFullRate_isKeptInFixedMemory();
    void noController_isOneGap_inEveryTier();
    void events_areKeptWhenTheyChange_andBounded();
    void detail_followsTheSpan_data();
    void detail_followsTheSpan();
};

void TestTrendStore::samples_areKeptAsTheyCame_thenThinnedPerInterval() {
    auto store = std::make_unique<TrendStore>();
    // 3 s of samples every 100 ms: 0, 1, 2 ... 29.
    for (int i = 0; i < 30; ++i) store->add(kMains, kStart + 100 * i, float(i));
    const std::vector<TrendPoint> raw = store->points(kMains, kStart, kStart + 3000);
    QCOMPARE(int(raw.size()), 30);
    for (int i = 0; i < 30; ++i) {
        QCOMPARE(raw[std::size_t(i)].ms, kStart + 100 * i);
        QCOMPARE(raw[std::size_t(i)].low, float(i));
        QCOMPARE(raw[std::size_t(i)].high, float(i));
    }
    // Seconds: 0..9, 10..19, and 20..29 still open.
    const std::vector<TrendPoint> seconds =
        store->points(kMains, kStart, kStart + 3000, TrendStore::Detail::Seconds);
    QCOMPARE(int(seconds.size()), 3);
    for (int s = 0; s < 3; ++s) {
        QCOMPARE(seconds[std::size_t(s)].ms, kStart + 1000 * s);
        QCOMPARE(seconds[std::size_t(s)].low, float(10 * s));
        QCOMPARE(seconds[std::size_t(s)].high, float(10 * s + 9));
    }
    const std::vector<TrendPoint> tens =
        store->points(kMains, kStart, kStart + 3000, TrendStore::Detail::TenSeconds);
    QCOMPARE(int(tens.size()), 1);
    QCOMPARE(tens[0].low, 0.0f);
    QCOMPARE(tens[0].high, 29.0f);
    // Another series holds nothing.
    QVERIFY(store->points(TrendSeries::GsmLevel, kStart, kStart + 3000).empty());
}

void TestTrendStore::aDayAtFullRate_isKeptInFixedMemory() {
    auto store = std::make_unique<TrendStore>();
    // 26 hours of one sample every 83 ms, a sawtooth 0..99.
    constexpr qint64 kStep = 83;
    constexpr qint64 kSpan = 26LL * 3600 * 1000;
    qint64 i = 0;
    for (qint64 ms = kStart; ms < kStart + kSpan; ms += kStep, ++i) store->add(kMains, ms, float(i % 100));
    const qint64 last = kStart + (i - 1) * kStep;
    QCOMPARE(store->lastMs(), last);

    const std::vector<TrendPoint> all = store->points(kMains, 0, last + 1);
    // Every tier full, nothing more: 9000 ten-second ranges before the hour
    // of seconds, and the samples of the last 8192 cycles.
    QVERIFY2(all.size() <= std::size_t(TrendStore::kCoarseCapacity + TrendStore::kFineCapacity +
                                       TrendStore::kRawCapacity + 2),
             qPrintable(QString::number(all.size())));
    // At least 24 hours are kept.
    QVERIFY2(all.front().ms <= last - 24LL * 3600 * 1000, qPrintable(QString::number((last - all.front().ms) / 1000)));
    // Oldest first; each ten-second range holds a whole sawtooth (120 samples).
    for (std::size_t k = 1; k < all.size(); ++k) QVERIFY(all[k - 1].ms <= all[k].ms);
    QCOMPARE(all.front().ms % TrendStore::kCoarseMs, 0);
    QCOMPARE(all.front().low, 0.0f);
    QCOMPARE(all.front().high, 99.0f);
    // The newest sample is there as it came.
    QCOMPARE(all.back().ms, last);
    QCOMPARE(all.back().low, float((i - 1) % 100));
    // The memory is the store's own size, whatever it holds: under 5 MB.
    QVERIFY(sizeof(TrendStore) <= TrendStore::kMemoryBytes + 1024);
    QVERIFY(TrendStore::kMemoryBytes < 5u * 1024 * 1024);
}

void TestTrendStore::noController_isOneGap_inEveryTier() {
    auto store = std::make_unique<TrendStore>();
    for (int k = 0; k < 20; ++k) store->add(kMains, kStart + 100 * k, 12.0f);
    for (int k = 0; k < 50; ++k) store->addGap(kStart + 2000 + 200 * k);  // ten seconds of silence
    for (int k = 0; k < 20; ++k) store->add(kMains, kStart + 12000 + 100 * k, 13.0f);
    for (TrendStore::Detail d : {TrendStore::Detail::Samples, TrendStore::Detail::Seconds,
                                 TrendStore::Detail::TenSeconds}) {
        const std::vector<TrendPoint> p = store->points(kMains, kStart, kStart + 20000, d);
        int gaps = 0;
        std::size_t at = 0;
        for (std::size_t k = 0; k < p.size(); ++k)
            if (p[k].gap()) ++gaps, at = k;
        QCOMPARE(gaps, 1);
        QCOMPARE(p[at].ms, kStart + 2000);
        QVERIFY(at > 0 && at + 1 < p.size());
        QCOMPARE(p[at - 1].high, 12.0f);
        QCOMPARE(p[at + 1].low, 13.0f);
    }
    // The gap breaks every series, also one that had no samples.
    QCOMPARE(int(store->points(TrendSeries::Balance, kStart, kStart + 20000).size()), 1);
}

void TestTrendStore::events_areKeptWhenTheyChange_andBounded() {
    auto store = std::make_unique<TrendStore>();
    store->addEvent(kStart, TrendEventKind::Outputs, 0x01);
    store->addEvent(kStart + 100, TrendEventKind::Outputs, 0x01);  // no change
    store->addEvent(kStart + 200, TrendEventKind::ArmingMode, 2);
    store->addEvent(kStart + 300, TrendEventKind::Outputs, 0x03);
    const std::vector<TrendEvent> e = store->events(kStart, kStart + 1000);
    QCOMPARE(int(e.size()), 3);
    QCOMPARE(e[0], (TrendEvent{kStart, TrendEventKind::Outputs, 0x01}));
    QCOMPARE(e[1], (TrendEvent{kStart + 200, TrendEventKind::ArmingMode, 2}));
    QCOMPARE(e[2], (TrendEvent{kStart + 300, TrendEventKind::Outputs, 0x03}));
    // A flickering output: only the newest events stay.
    for (int k = 0; k < 2 * TrendStore::kEventCapacity; ++k)
        store->addEvent(kStart + 1000 + k, TrendEventKind::Indicators, std::uint8_t(k % 2));
    const std::vector<TrendEvent> kept = store->events(0, kStart + 100000);
    QCOMPARE(int(kept.size()), TrendStore::kEventCapacity);
    QCOMPARE(kept.back().ms, kStart + 1000 + 2 * TrendStore::kEventCapacity - 1);
}

void TestTrendStore::detail_followsTheSpan_data() {
    QTest::addColumn<qint64>("spanMs");
    QTest::addColumn<TrendStore::Detail>("detail");
    // About 12 samples a second, 4000 points at most.
    QTest::newRow("1 min: 720 samples") << qint64(60'000) << TrendStore::Detail::Samples;
    QTest::newRow("5 min: 3600 samples") << qint64(300'000) << TrendStore::Detail::Samples;
    QTest::newRow("10 min: 600 seconds") << qint64(600'000) << TrendStore::Detail::Seconds;
    QTest::newRow("1 h: 3600 seconds") << qint64(3'600'000) << TrendStore::Detail::Seconds;
    QTest::newRow("a day: 8640 ten seconds") << qint64(86'400'000) << TrendStore::Detail::TenSeconds;
}

void TestTrendStore::detail_followsTheSpan() {
    QFETCH(qint64, spanMs);
    QFETCH(TrendStore::Detail, detail);
    QCOMPARE(TrendStore::DetailFor(spanMs, 4000), detail);
}

QTEST_APPLESS_MAIN(TestTrendStore)
#include "tst_trend_store.moc"
