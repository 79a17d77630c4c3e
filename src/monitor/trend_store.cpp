/*
 * Keeps each series in three tiers at once: every sample goes into the raw ring and into the open
 * one-second and ten-second ranges, which are pushed into their rings when their interval ends or
 * a gap comes. A query takes each stretch of time from the finest tier allowed, cutting every
 * coarser tier where the finer one begins, so older stretches come from coarser tiers and recent
 * ones from finer tiers. Events go to a ring of their own, each kept only when its kind's value
 * changes.
 */
#include "monitor/trend_store.h"

#include <algorithm>
#include <limits>

namespace krx {
namespace {

constexpr float kGap = std::numeric_limits<float>::quiet_NaN();

}  // namespace

template <int Capacity>
void TrendStore::Thinned<Capacity>::add(qint64 ms, float value, qint64 interval) {
    // The interval's start: with a 1000 ms interval, a sample at 12345 falls in the range that
    // starts at 12000.
    const qint64 start = ms - ms % interval;
    // A sample of a later interval first closes the open range, so each interval gives at most one
    // point.
    if (isOpen && open.ms != start) {
        ring.push(open);
        isOpen = false;
    }
    if (!isOpen) {
        open = {start, value, value};
        isOpen = true;
        return;
    }
    open.low = std::min(open.low, value);
    open.high = std::max(open.high, value);
}

template <int Capacity>
void TrendStore::Thinned<Capacity>::gap(qint64 ms) {
    // The open range is pushed before the gap, so its samples are kept and the gap follows them in
    // time.
    if (isOpen) ring.push(open);
    isOpen = false;
    // One gap for the whole time nobody answers.
    if (const TrendPoint* last = ring.last(); last && last->gap()) return;
    ring.push({ms, kGap, kGap});
}

void TrendStore::add(TrendSeries which, qint64 ms, float value) {
    Series& s = series_[std::size_t(which)];
    s.raw.push({ms, value, value});
    s.fine.add(ms, value, kFineMs);
    s.coarse.add(ms, value, kCoarseMs);
    lastMs_ = std::max(lastMs_, ms);
}

void TrendStore::addGap(qint64 ms) {
    for (Series& s : series_) {
        // Same rule as the thinned tiers: a raw gap is added only when the last raw point is not
        // already one.
        if (const TrendPoint* last = s.raw.last(); !last || !last->gap()) s.raw.push({ms, kGap, kGap});
        s.fine.gap(ms);
        s.coarse.gap(ms);
    }
    lastMs_ = std::max(lastMs_, ms);
}

void TrendStore::addEvent(qint64 ms, TrendEventKind kind, std::uint8_t value) {
    int& last = lastEventValue_[std::size_t(kind)];
    // lastEventValue_ starts at -1, which no uint8 value equals, so the first event of each kind
    // is always kept.
    if (last == value) return;
    last = value;
    // Writes after the newest event; when all 4096 slots are full it overwrites the oldest and
    // moves firstEvent_ on, as Ring::push does.
    events_[std::size_t((firstEvent_ + eventCount_) % kEventCapacity)] = {ms, kind, value};
    if (eventCount_ < kEventCapacity) ++eventCount_;
    else firstEvent_ = (firstEvent_ + 1) % kEventCapacity;
    lastMs_ = std::max(lastMs_, ms);
}

TrendStore::Detail TrendStore::DetailFor(qint64 spanMs, int maxPoints) {
    constexpr qint64 kSamplesPerSecond = 12;
    // A zero or negative maxPoints counts as 1.
    const qint64 wanted = std::max(1, maxPoints);
    // With 1000 points: 60 s gives 720 samples, so Samples; 10 min gives 7200 samples but 600
    // seconds, so Seconds; one hour gives 3600 seconds, so TenSeconds.
    if (spanMs * kSamplesPerSecond / 1000 <= wanted) return Detail::Samples;
    if (spanMs / kFineMs <= wanted) return Detail::Seconds;
    return Detail::TenSeconds;
}

std::vector<TrendPoint> TrendStore::points(TrendSeries which, qint64 fromMs, qint64 toMs, Detail detail) const {
    const Series& s = series_[std::size_t(which)];
    std::vector<TrendPoint> out;
    // A range of a coarser tier serves only when it ends before the finer
    // tier begins: none is shown twice.
    const auto take = [&](const auto& ring, qint64 before, const TrendPoint* open, qint64 interval) {
        const auto serves = [&](const TrendPoint& p) {
            // A range serves only when it ends at or before `before`, and a gap when it starts
            // before it; both must start within fromMs..toMs. If the fine tier begins at 60000,
            // the ten-second range at 50000 ends at 60000 and serves, but the one at 60000 does
            // not.
            return (p.gap() ? p.ms < before : p.ms + interval <= before) && p.ms >= fromMs && p.ms <= toMs;
        };
        for (int i = 0; i < ring.size(); ++i)
            if (serves(ring.at(i))) out.push_back(ring.at(i));
        if (open && serves(*open)) out.push_back(*open);
    };
    constexpr qint64 kNever = std::numeric_limits<qint64>::max();
    // Where each finer tier begins; a coarser tier serves only before it.
    const qint64 rawBegins = detail == Detail::Samples && s.raw.size() ? s.raw.at(0).ms : kNever;
    const qint64 fineBegins =
        detail != Detail::TenSeconds && s.fine.ring.size() ? s.fine.ring.at(0).ms
        : detail != Detail::TenSeconds && s.fine.isOpen     ? s.fine.open.ms
                                                            : kNever;
    const qint64 coarseEnd = std::min(rawBegins, fineBegins);
    // Coarse, then fine, then raw, each cut where the next finer tier begins, so the result stays
    // oldest first.
    take(s.coarse.ring, coarseEnd, s.coarse.isOpen ? &s.coarse.open : nullptr, kCoarseMs);
    if (detail != Detail::TenSeconds) take(s.fine.ring, rawBegins, s.fine.isOpen ? &s.fine.open : nullptr, kFineMs);
    // Raw points have no interval, and nothing finer cuts them.
    if (detail == Detail::Samples) take(s.raw, kNever, nullptr, 0);
    return out;
}

std::vector<TrendEvent> TrendStore::events(qint64 fromMs, qint64 toMs) const {
    std::vector<TrendEvent> out;
    for (int i = 0; i < eventCount_; ++i) {
        const TrendEvent& e = events_[std::size_t((firstEvent_ + i) % kEventCapacity)];
        if (e.ms >= fromMs && e.ms <= toMs) out.push_back(e);
    }
    return out;
}

qint64 TrendStore::firstMs() const {
    // A value of 0 means nothing has been found yet, which is also the result when the store is
    // empty. The coarse tier is checked because every sample and every gap also enters it.
    qint64 first = 0;
    const auto consider = [&first](qint64 ms) {
        if (first == 0 || ms < first) first = ms;
    };
    for (const Series& s : series_) {
        if (s.coarse.ring.size()) consider(s.coarse.ring.at(0).ms);
        else if (s.coarse.isOpen) consider(s.coarse.open.ms);
    }
    if (eventCount_) consider(events_[std::size_t(firstEvent_)].ms);
    return first;
}

}  // namespace krx
