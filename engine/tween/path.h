#pragma once
// A curve through points, sampled once into a polyline so that it can be walked at an even speed
// (by arc length). Built in place: rebuilding reuses the storage of the previous path.
//
// Linear and Catmull-Rom paths pass through every point. A cubic Bézier path is written as
// anchor, control, control, anchor, control, control, anchor…; it passes through the anchors.
// A closed path returns to its first point (a closed Bézier path closes smoothly).
#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

enum class PathType { Linear, CatmullRom, CubicBezier };

class Path {
 public:
  static constexpr int kDefaultSamplesPerSegment = 10;

  void Build(PathType type, std::span<const glm::vec3> points, bool closed,
             int samplesPerSegment = kDefaultSamplesPerSegment);

  // The point at `fraction` of the length, in [0, 1]; closed paths wrap around.
  glm::vec3 PointAt(float fraction) const;
  // Where the path heads at `fraction`: towards the point `lookAhead` further on (a negative
  // look-ahead looks back). Not normalised; zero on a path without length.
  glm::vec3 DirectionAt(float fraction, float lookAhead) const;
  float length() const { return distances_.empty() ? 0 : distances_.back(); }
  bool closed() const { return closed_; }
  const std::vector<glm::vec3>& samples() const { return samples_; }

 private:
  float Wrap(float fraction) const;
  void SampleLinear(std::span<const glm::vec3> points);
  void SampleCatmullRom(std::span<const glm::vec3> points, int samplesPerSegment);
  void SampleBezier(std::span<const glm::vec3> points, int samplesPerSegment);
  void MeasureSamples();

  std::vector<glm::vec3> samples_;
  std::vector<float> distances_;  // arc length from the start to each sample
  bool closed_ = false;
};

}  // namespace engine
