/*
 * Makes the path components available to scene data under string names, and teaches the field
 * system to read and write a path point. RegisterPathTypes lists the fields and callable methods
 * of each component; the codec above it handles one BezierPoint and leaves the vectors to the Vec2
 * codec.
 */
#include "engine/path/path_types.h"

#include "engine/path/bezier_path.h"
#include "engine/path/bezier_walker.h"
#include "engine/path/bezier_walker_with_time.h"
#include "engine/scene/registry.h"

namespace engine {

// {"position": [x, y], "in": [dx, dy], "out": [dx, dy]}; handles optional.
template <>
struct FieldCodec<BezierPoint> {
  // A wrong type or a missing position reports an error and returns with out unchanged.
  static void Read(const DataReader& in, BezierPoint& out) {
    if (!in.IsObject()) return in.TypeError("a path point {\"position\": [x, y], \"in\": ..., \"out\": ...}");
    if (!in.Has("position")) return in.Error("a path point needs \"position\"");
    BezierPoint p;
    FieldCodec<Vec2>::Read(in.Member("position"), p.position);
    if (in.Has("in")) FieldCodec<Vec2>::Read(in.Member("in"), p.handleIn);
    if (in.Has("out")) FieldCodec<Vec2>::Read(in.Member("out"), p.handleOut);
    // Reports keys outside the three known ones, so a misspelt handle is not silently taken as a
    // zero one.
    in.ForEachMember([&](std::string_view key, const DataReader& v) {
      if (key != "position" && key != "in" && key != "out") v.Error("unknown path point member");
    });
    out = p;
  }
  // Writes both handles even when zero, using the same keys that Read accepts, so a written point
  // can be read back.
  static void Write(const BezierPoint& p, DataWriter& w) {
    w.BeginObject();
    w.Key("position");
    FieldCodec<Vec2>::Write(p.position, w);
    w.Key("in");
    FieldCodec<Vec2>::Write(p.handleIn, w);
    w.Key("out");
    FieldCodec<Vec2>::Write(p.handleOut, w);
    w.EndObject();
  }
};

void RegisterPathTypes(ComponentRegistry& reg) {
  reg.Type<BezierPath>("BezierPath").Field("points", &BezierPath::points).Field("closed", &BezierPath::closed);
  // done_ is not registered, so it is run-time state only.
  reg.Type<BezierWalker>("BezierWalker")
      .Field("path", &BezierWalker::path)
      .Field("speed", &BezierWalker::speed)
      .Field("distance", &BezierWalker::distance)
      .Field("alignRotation", &BezierWalker::alignRotation)
      .Field("onPathCompleted", &BezierWalker::onPathCompleted)
      .Method("SetSpeed", &BezierWalker::SetSpeed)
      .Method("SetProgress", &BezierWalker::SetProgress)
      .Method("Reverse", &BezierWalker::Reverse);
  reg.Type<BezierWalkerWithTime>("BezierWalkerWithTime")
      .Field("path", &BezierWalkerWithTime::path)
      .Field("travelTime", &BezierWalkerWithTime::travelTime)
      .Field("progress", &BezierWalkerWithTime::progress)
      .Field("forward", &BezierWalkerWithTime::forward)
      .Field("alignRotation", &BezierWalkerWithTime::alignRotation)
      .Field("onPathCompleted", &BezierWalkerWithTime::onPathCompleted)
      .Method("SetProgress", &BezierWalkerWithTime::SetProgress)
      .Method("SetForward", &BezierWalkerWithTime::SetForward);
}

}  // namespace engine
