/*
 * Turns a state's JSON fields into typed record vectors. Load runs ReadList once per list;
 * ReadList checks the list's shape, then gives each element a RecordReader and lets the matching
 * Read overload fill a default-built record. A missing or null field keeps the default from the
 * record's struct. The first error stops everything and its text reaches the caller, but lists and
 * records read before it stay filled, so the contents count only when Load returns true.
 */
#include "game/battle/BattleEventData.h"

namespace game {

namespace {

using json = nlohmann::json;

/// Reads one record's fields, remembering the first field of the wrong shape.
class RecordReader {
public:
    // Node_ and Error_ are references, so both must outlive the reader. ReadList keeps each reader
    // within one loop pass for that reason.
    RecordReader(const json& node, std::string& error, std::string where)
        : Node_(node), Error_(error), Where_(std::move(where)) {}

    bool Ok() const { return Ok_; }

    void Float(const char* key, float& out) {
        if (const json* v = Field(key)) {
            if (v->is_number())
                out = v->get<float>();
            else
                Fail(key, "a number");
        }
    }
    void Int(const char* key, int& out) {
        if (const json* v = Field(key)) {
            // Stricter than Float: a JSON value written as 2.0 is a floating-point number and is
            // refused here, while Float takes both 2 and 2.0.
            if (v->is_number_integer())
                out = v->get<int>();
            else
                Fail(key, "an integer");
        }
    }
    void Bool(const char* key, bool& out) {
        if (const json* v = Field(key)) {
            if (v->is_boolean())
                out = v->get<bool>();
            else if (v->is_number_integer())
                out = v->get<int>() != 0;
            else
                Fail(key, "true or false");
        }
    }
    void String(const char* key, std::string& out) {
        if (const json* v = Field(key)) {
            // The limit counts bytes, not characters, and get_ref lets it be tested before the
            // text is copied.
            if (v->is_string() && v->get_ref<const std::string&>().size() <= MaxText)
                out = v->get<std::string>();
            else
                Fail(key, "a short text");
        }
    }
    void Vec3(const char* key, glm::vec3& out) {
        if (const json* v = Field(key)) {
            if (v->is_array() && v->size() == 3 && (*v)[0].is_number() && (*v)[1].is_number() &&
                (*v)[2].is_number())
                out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
            else
                Fail(key, "three numbers");
        }
    }
    // Reads through Int, starting from the current value, so an absent key passes the range test
    // with its default. The enum must run from 0 to `last` without gaps: EffectData passes 2 for
    // Local, World and Part, and a 3 then fails. A new enumerator needs a higher `last` at the
    // call.
    template <class E> void Enum(const char* key, E& out, int last) {
        int value = int(out);
        Int(key, value);
        if (value < 0 || value > last)
            Fail(key, "a known kind");
        else
            out = E(value);
    }

private:
    static constexpr std::size_t MaxText = 256;

    // After a failure this finds nothing, which turns the remaining calls of a Read overload into
    // no-ops; the overloads therefore need no checks between fields.
    const json* Field(const char* key) const {
        if (!Ok_) return nullptr;
        const auto it = Node_.find(key);
        return it == Node_.end() || it->is_null() ? nullptr : &*it;
    }
    void Fail(const char* key, const char* want) {
        // Keeps the first message. Enum can call Fail after Int has already reported the same key.
        if (!Ok_) return;
        Ok_ = false;
        Error_ = Where_ + "." + key + ": expected " + want;
    }

    const json& Node_;
    std::string& Error_;
    std::string Where_;
    bool Ok_ = true;
};

void Read(RecordReader& r, EffectData& e) {
    r.Int("EffectID", e.EffectID);
    r.Float("EffectTime", e.EffectTime);
    r.Enum("Type", e.Type, 2);
    r.String("Part", e.Part);
    r.Vec3("Offset", e.Offset);
    r.Vec3("Angle", e.Angle);
}

void Read(RecordReader& r, HitData& h) {
    r.Float("HitTime", h.HitTime);
    r.Vec3("Size", h.Size);
    r.Vec3("Offset", h.Offset);
    r.Float("Value", h.Value);
    r.Int("HitEffectID", h.HitEffectID);
    r.String("HitSoundName", h.HitSoundName);
    r.Vec3("HitForce", h.HitForce);
    r.Float("HitTimescale", h.HitTimescale);
    r.Bool("HurtTarget", h.HurtTarget);
    r.Int("HitCount", h.HitCount);
    r.Bool("TriggerBuff", h.TriggerBuff);
}

void Read(RecordReader& r, SoundData& s) {
    r.String("SoundName", s.SoundName);
    r.Float("SoundTime", s.SoundTime);
}

void Read(RecordReader& r, EventData& e) {
    r.Float("Time", e.Time);
    r.Vec3("AddForce", e.AddForce);
    r.Bool("FaceTarget", e.FaceTarget);
    r.Bool("GoTarget", e.GoTarget);
    r.Int("GoTargetEffect", e.GoTargetEffect);
    r.Bool("CantHurt", e.CantHurt);
}

void Read(RecordReader& r, SummonData& s) {
    r.Enum("Type", s.Type, 1);
    r.Int("ID", s.ID);
    r.Float("SummonTime", s.SummonTime);
    r.Enum("EffectRefOffset", s.EffectRefOffset, 1);
    r.Enum("EffectRefAngle", s.EffectRefAngle, 1);
    r.Vec3("Offset", s.Offset);
    r.Vec3("Angle", s.Angle);
    r.Vec3("Speed", s.Speed);
    r.Float("LifeTime", s.LifeTime);
    r.Bool("AutoSearchTarget", s.AutoSearchTarget);
    r.Float("Gap", s.Gap);
    r.Int("Touch", s.Touch);
    r.Enum("MotionType", s.MotionType, 2);
    r.Enum("StopType", s.StopType, 1);
    r.Vec3("Size", s.Size);
    r.Float("Value", s.Value);
    r.Int("HitEffectID", s.HitEffectID);
    r.String("HitSoundName", s.HitSoundName);
    r.Vec3("HitForce", s.HitForce);
    r.Float("HitTimescale", s.HitTimescale);
    r.Bool("TriggerAttBuff", s.TriggerAttBuff);
    r.Bool("TriggerHitBuff", s.TriggerHitBuff);
}

template <class T>
bool ReadList(const json& fields, const char* key, std::vector<T>& out, std::string& error) {
    // Cleared before any check, so a second Load replaces records instead of appending, and an
    // absent list ends up empty.
    out.clear();
    const auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return true;
    if (!it->is_array()) {
        error = std::string(key) + ": expected a list";
        return false;
    }
    // Tested before any record is parsed: 64 records pass, 65 are refused.
    if (it->size() > PlayEventRecords::MaxRecords) {
        error = std::string(key) + ": more than " + std::to_string(PlayEventRecords::MaxRecords) + " records";
        return false;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& node = (*it)[i];
        // Gives errors an exact place, for example "HitDatas[2].HitTime: expected a number" for
        // the third hit record.
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        if (!node.is_object()) {
            error = where + ": expected an object";
            return false;
        }
        T record;
        RecordReader reader(node, error, where);
        Read(reader, record);
        if (!reader.Ok()) return false;
        out.push_back(std::move(record));
    }
    return true;
}

} // namespace

bool PlayEventRecords::Load(const nlohmann::json& fields, std::string& error) {
    // Null means the state carries no fields. It succeeds at once and leaves the lists as they
    // are.
    if (fields.is_null()) return true;
    if (!fields.is_object()) {
        error = "expected an object of record lists";
        return false;
    }
    // The && chain stops at the first list that fails, so the lists after it are neither read nor
    // cleared.
    return ReadList(fields, "EffectDatas", EffectDatas, error) &&
           ReadList(fields, "HitDatas", HitDatas, error) &&
           ReadList(fields, "SoundDatas", SoundDatas, error) &&
           ReadList(fields, "EventDatas", EventDatas, error) &&
           ReadList(fields, "SummonDatas", SummonDatas, error);
}

} // namespace game
