/*
 * Collects the object's path as points with birth times, drops the old ones before rendering and
 * draws the rest as a ribbon. Both vectors change together, so one index fits both.
 */
#include "platform/rendering/TrailRenderer.h"

#include "platform/rendering/Ribbon.h"

namespace Halvesk {

void TrailRenderer::AddPoints(std::span<const Vector3> newPoints) {
    for (const Vector3& point : newPoints) {
        AddPoint(point);
    }
}

void TrailRenderer::Clear() {
    points.clear();
    birthTimes.clear();
}

void TrailRenderer::BeforeRender() {
    // Points are appended as time passes, so the expired ones lead: with a lifetime of 0.5 at time
    // 10, births before 9.5 go.
    const auto expired = std::ranges::lower_bound(birthTimes, Time::Now() - lifetime) - birthTimes.begin();
    points.erase(points.begin(), points.begin() + expired);
    birthTimes.erase(birthTimes.begin(), birthTimes.begin() + expired);

    if (isEmitting && (points.empty() || Distance(points.back(), Object().Position()) >= spacing)) {
        AddPoint(Object().Position());
    }
}

void TrailRenderer::AddPoint(const Vector3& point) {
    constexpr std::size_t UsualPoints = 64;
    points.reserve(UsualPoints);
    birthTimes.reserve(UsualPoints);
    points.push_back(point);
    birthTimes.push_back(Time::Now());
}

void TrailRenderer::Draw(DrawList& list) const {
    const Vector3 head = Object().Position();
    const bool hasHead = isEmitting && !points.empty() && points.back() != head;
    const std::size_t count = points.size() + (hasHead ? 1 : 0);
    // Runs from newest to oldest: with three points and a head, index 1 gives points[2] and index
    // 3 points[0].
    DrawRibbon(list, *this, count, [&](std::size_t i) { return hasHead && i == 0 ? head : points[count - 1 - i]; });
}

} // namespace Halvesk
