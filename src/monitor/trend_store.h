#pragma once
// What the monitor reports over time, kept in fixed memory whatever page is
// shown: each value a status record gives is a series of samples with their
// times, and what changes only now and then (outputs, indicators, arming
// mode, GSM state) is kept as events when it changes.
//
// A series keeps its newest samples as they came (about 12 minutes at the
// monitor's full rate), the last hour as the lowest and highest sample of
// each second, and the last 25 hours as those of each ten seconds. When no
// controller answers, a gap is kept, so that a chart shows a gap and not a
// line across it.

#include <QtGlobal>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace krx {

enum class TrendSeries : int {
    Input1Counts, Input2Counts, Input3Counts, Input4Counts,  // converter counts
    Input1Value, Input2Value, Input3Value, Input4Value,      // in the input's units
    MainsVoltage,      // volts
    BatteryCharge,     // percent
    GsmLevel,          // 0..31
    BoardTemperature,  // degrees Celsius, when the record says it is valid
    Balance,           // the account's balance, when valid
};
inline constexpr int kTrendSeriesCount = 13;

enum class TrendEventKind : std::uint8_t { Outputs, Indicators, ArmingMode, GsmState };
inline constexpr int kTrendEventKinds = 4;

struct TrendEvent {
    qint64 ms = 0;  // milliseconds since the epoch
    TrendEventKind kind = TrendEventKind::Outputs;
    std::uint8_t value = 0;  // the new bits or code
    bool operator==(const TrendEvent&) const = default;
};

// One sample (low == high), the range of the samples of one interval, or a
// gap (no controller answered from `ms` on).
struct TrendPoint {
    qint64 ms = 0;
    float low = 0;
    float high = 0;
    bool gap() const { return std::isnan(low); }
};

// About 4.4 MB: make it on the heap.
class TrendStore {
public:
    static constexpr int kRawCapacity = 8192;
    static constexpr qint64 kFineMs = 1000;
    static constexpr int kFineCapacity = 3600;    // one hour
    static constexpr qint64 kCoarseMs = 10000;
    static constexpr int kCoarseCapacity = 9000;  // 25 hours
    static constexpr int kEventCapacity = 4096;

    // The finest interval a query may return.
    enum class Detail { Samples, Seconds, TenSeconds };

    void add(TrendSeries series, qint64 ms, float value);
    // No controller answered at `ms`: every series breaks there.
    void addGap(qint64 ms);
    // Kept only when `value` differs from the last one of its kind.
    void addEvent(qint64 ms, TrendEventKind kind, std::uint8_t value);

    // The points of `series` from `fromMs` to `toMs`, oldest first: each
    // stretch of time from the finest tier that still holds it, but no finer
    // than `detail`.
    std::vector<TrendPoint> points(TrendSeries series, qint64 fromMs, qint64 toMs,
                                   Detail detail = Detail::Samples) const;
    // The finest detail that gives at most about `maxPoints` points over a
    // span of `spanMs` at the monitor's rate of about 12 samples a second.
    static Detail DetailFor(qint64 spanMs, int maxPoints);
    std::vector<TrendEvent> events(qint64 fromMs, qint64 toMs) const;

    // The oldest and newest time anything was kept at; 0 when empty.
    qint64 firstMs() const;
    qint64 lastMs() const { return lastMs_; }
    // The store's memory: fixed, whatever it holds.
    static constexpr std::size_t kMemoryBytes =
        kTrendSeriesCount * (kRawCapacity + kFineCapacity + kCoarseCapacity + 2) * sizeof(TrendPoint) +
        kEventCapacity * sizeof(TrendEvent);

private:
    // A ring of points of fixed capacity.
    template <int Capacity>
    class Ring {
    public:
        void push(const TrendPoint& p) {
            points_[std::size_t((first_ + size_) % Capacity)] = p;
            if (size_ < Capacity) ++size_;
            else first_ = (first_ + 1) % Capacity;
        }
        int size() const { return size_; }
        const TrendPoint& at(int i) const { return points_[std::size_t((first_ + i) % Capacity)]; }
        const TrendPoint* last() const { return size_ ? &at(size_ - 1) : nullptr; }

    private:
        std::array<TrendPoint, Capacity> points_{};
        int first_ = 0;
        int size_ = 0;
    };

    // An interval's range as it grows; pushed when a sample of the next
    // interval comes, or a gap.
    template <int Capacity>
    struct Thinned {
        Ring<Capacity> ring;
        TrendPoint open{};
        bool isOpen = false;
        void add(qint64 ms, float value, qint64 interval);
        void gap(qint64 ms);
    };

    struct Series {
        Ring<kRawCapacity> raw;
        Thinned<kFineCapacity> fine;
        Thinned<kCoarseCapacity> coarse;
    };

    std::array<Series, kTrendSeriesCount> series_;
    std::array<TrendEvent, kEventCapacity> events_{};
    int firstEvent_ = 0;
    int eventCount_ = 0;
    std::array<int, kTrendEventKinds> lastEventValue_{-1, -1, -1, -1};
    qint64 lastMs_ = 0;
};

}  // namespace krx
