/*
 * Turns control points into a polyline and answers queries by distance along it. Building samples
 * the chosen curve, then records the running length at each sample; lookups search those lengths
 * and interpolate, so equal steps in fraction cover equal distances along the polyline.
 */
#include "engine/tween/path.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Runs from `p1` at t = 0 to `p2` at t = 1; the outer points only shape the tangents.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.f * p1) + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                 (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

glm::vec3 CubicBezier(const glm::vec3& a, const glm::vec3& c1, const glm::vec3& c2, const glm::vec3& b, float t) {
  const float u = 1 - t;
  return u * u * u * a + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * b;
}

}  // namespace

void Path::Build(PathType type, std::span<const glm::vec3> points, bool closed, int samplesPerSegment) {
  samples_.clear();
  distances_.clear();
  // Set before sampling, because the samplers and `Wrap` read it. Empty input leaves no samples,
  // and `PointAt` then returns the origin.
  closed_ = closed;
  if (points.empty()) return;
  const int perSegment = std::max(1, samplesPerSegment);
  switch (type) {
    case PathType::Linear: SampleLinear(points); break;
    case PathType::CatmullRom: SampleCatmullRom(points, perSegment); break;
    case PathType::CubicBezier: SampleBezier(points, perSegment); break;
  }
  MeasureSamples();
}

void Path::SampleLinear(std::span<const glm::vec3> points) {
  samples_.assign(points.begin(), points.end());
  if (closed_ && points.size() > 1) samples_.push_back(points.front());
}

void Path::SampleCatmullRom(std::span<const glm::vec3> points, int perSegment) {
  const size_t n = points.size();
  if (n < 2) {
    samples_.push_back(points.front());
    return;
  }
  // Open ends get mirrored neighbours so the curve leaves and reaches them along the path.
  auto at = [&](ptrdiff_t i) -> glm::vec3 {
    const auto count = static_cast<ptrdiff_t>(n);
    // The second modulo handles negative indices: with 4 points, -1 becomes (-1 + 4) % 4 = 3.
    if (closed_) return points[static_cast<size_t>(((i % count) + count) % count)];
    if (i < 0) return 2.f * points[0] - points[1];
    if (i >= count) return 2.f * points[n - 1] - points[n - 2];
    return points[static_cast<size_t>(i)];
  };
  const size_t segments = closed_ ? n : n - 1;
  for (size_t s = 0; s < segments; ++s) {
    const auto i = static_cast<ptrdiff_t>(s);
    // Stops short of t = 1, which is the next segment's first sample. Four open points at 10 per
    // segment give 3 * 10 + 1 = 31 samples.
    for (int k = 0; k < perSegment; ++k)
      samples_.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(k) / perSegment));
  }
  samples_.push_back(closed_ ? points.front() : points.back());
}

void Path::SampleBezier(std::span<const glm::vec3> points, int perSegment) {
  // Anchors sit at every third point with two controls between. Seven points make 2 segments; an
  // eighth would be ignored.
  const size_t segments = (points.size() - 1) / 3;
  auto addSegment = [&](const glm::vec3& a, const glm::vec3& c1, const glm::vec3& c2, const glm::vec3& b) {
    for (int k = 0; k < perSegment; ++k) samples_.push_back(CubicBezier(a, c1, c2, b, static_cast<float>(k) / perSegment));
  };
  for (size_t s = 0; s < segments; ++s)
    addSegment(points[3 * s], points[3 * s + 1], points[3 * s + 2], points[3 * s + 3]);
  const glm::vec3& last = points[3 * segments];
  if (closed_ && segments > 0) {
    // Mirrored controls keep the tangent through the last and the first anchor.
    const glm::vec3& first = points[0];
    addSegment(last, 2.f * last - points[3 * segments - 1], 2.f * first - points[1], first);
    samples_.push_back(first);
    return;
  }
  samples_.push_back(last);
}

void Path::MeasureSamples() {
  distances_.resize(samples_.size());
  float total = 0;
  for (size_t i = 0; i < samples_.size(); ++i) {
    // Straight distances between samples, so the total never decreases, as the binary search in
    // `PointAt` requires.
    if (i > 0) total += glm::distance(samples_[i - 1], samples_[i]);
    distances_[i] = total;
  }
}

float Path::Wrap(float fraction) const {
  // On a closed path 1.25 becomes 0.25 and -0.25 becomes 0.75.
  if (closed_) return fraction - std::floor(fraction);
  return std::clamp(fraction, 0.f, 1.f);
}

glm::vec3 Path::PointAt(float fraction) const {
  if (samples_.empty()) return glm::vec3(0);
  const float total = length();
  if (total <= 0) return samples_.front();
  const float wanted = Wrap(fraction) * total;
  // The first distance is 0 and `wanted` is not negative, so the match is at index 1 or later and
  // `i - 1` is valid. With distances 0, 3, 5 and length 5, fraction 0.8 wants 4, giving i = 2 and
  // t = 0.5.
  const auto upper = std::upper_bound(distances_.begin(), distances_.end(), wanted);
  if (upper == distances_.end()) return samples_.back();
  const auto i = static_cast<size_t>(upper - distances_.begin());
  const float span = distances_[i] - distances_[i - 1];
  const float t = span > 0 ? (wanted - distances_[i - 1]) / span : 0;
  return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * t;
}

// The result is not normalised: its length varies with `lookAhead`, and it is zero where both
// points coincide.
glm::vec3 Path::DirectionAt(float fraction, float lookAhead) const {
  const float here = Wrap(fraction);
  const float ahead = here + lookAhead;
  // An open path has nothing beyond its ends: look from a point behind instead.
  if (!closed_ && (ahead > 1 || ahead < 0)) return PointAt(here) - PointAt(here - lookAhead);
  return PointAt(ahead) - PointAt(here);
}

}  // namespace engine
