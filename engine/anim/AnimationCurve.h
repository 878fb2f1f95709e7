#pragma once
// Clip curves: what a state does to the parts of its object while it plays.
// A curve animates one property of one part, named by its path below the
// animator's object ("Weapon", "Head/Helmet"; "" is the object itself), with
// keys at clip seconds. A state holds one motion (its "curves"), or several
// motions blended by a float parameter ("blend"), so one "Ground" state can
// stand, walk and run by "Speed".
//
// JSON, inside a state of a controller:
//   "curves": [ {"path": "Weapon", "property": "rotation", "interpolation": "smooth",
//                "keys": [[0, 0, 0, 0], [0.3, -70, 0, 0], [0.8, 0, 0, 0]]} ]
//   "blend": {"parameter": "Speed", "motions": [ {"threshold": 0, "curves": [ ... ]},
//                                                {"threshold": 1, "curves": [ ... ]} ]}
// A key is [time, value...]: time in clip seconds (0..the state's length),
// then as many numbers as the property has. Properties and their values:
//   "position" x, y, z (local)      "rotation" Euler degrees x, y, z (local)
//   "scale" x, y, z (local)         "color" r, g, b, a of the part's UI graphic
//   "alpha" the graphic's alpha     "groupAlpha" the part's canvas group alpha
//   "active" 1 or 0 (the part is active while the value is at least 0.5)
// Interpolation between keys: "linear" (default), "smooth" (eased in and out
// of every key, so a looping sway has no corners) or "step" (holds a key's
// value until the next; "active" always steps). Before the first key and
// after the last the curve holds the end values.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace wh {

enum class CurveProperty : std::uint8_t { Position, Rotation, Scale, Color, Alpha, GroupAlpha, Active };
enum class CurveInterpolation : std::uint8_t { Linear, Smooth, Step };

/// Numbers a key of the property carries after its time (1, 3 or 4).
int CurveComponents(CurveProperty property);
const char* CurvePropertyName(CurveProperty property);

/// One animated (part, property) pair of a controller. Every curve of every
/// state points at one, so an animator binds each part once.
struct CurveChannel {
    std::string Path;
    CurveProperty Property = CurveProperty::Position;
};

struct CurveKey {
    float Time = 0.0f;     ///< clip seconds, 0..the state's length
    glm::vec4 Value{0.0f}; ///< unused components 0
};

struct AnimationCurve {
    int Channel = -1; ///< index into AnimatorController::Channels()
    CurveInterpolation Interpolation = CurveInterpolation::Linear;
    std::vector<CurveKey> Keys; ///< sorted by time, at least one

    /// The value at `time` clip seconds.
    glm::vec4 Evaluate(float time) const;
};

/// A set of curves played together; in a blend, the value of the blend
/// parameter at which this motion has its full weight.
struct AnimationMotion {
    float Threshold = 0.0f;
    std::vector<AnimationCurve> Curves; ///< at most one per channel
};

class CurveReader {
public:
    static constexpr std::size_t MaxCurves = 64;      ///< per motion
    static constexpr std::size_t MaxKeys = 256;       ///< per curve
    static constexpr std::size_t MaxMotions = 8;      ///< per blend
    static constexpr std::size_t MaxChannels = 256;   ///< per controller
    static constexpr std::size_t MaxPathLength = 256; ///< characters

    explicit CurveReader(std::vector<CurveChannel>& channels) : Channels_(channels) {}

    /// Reads a "curves" array (keys up to `length` seconds) into `motion`.
    /// False with "<at>: <reason>" in `error`.
    bool ReadMotion(const nlohmann::json& curves, const std::string& at, float length,
                    AnimationMotion& motion, std::string& error);

private:
    int ChannelOf(const std::string& path, CurveProperty property, const std::string& at, std::string& error);
    std::vector<CurveChannel>& Channels_;
};

} // namespace wh
