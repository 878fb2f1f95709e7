/*
 * Serializes an NrbfGraph into a record stream using the NrbfRecord codes. The Emitter appends to
 * one buffer: header, libraries, the root and what it reaches, leftover objects, end mark.
 * References to arrays and ordinary class objects put the target in a queue that Drain works off,
 * while a string or value-type object is written inline at its first use. Queued_ and Written_
 * together keep each object to a single definition. Errors travel up as false with a message, and
 * the caller gets bytes only when the whole graph was written.
 */
#include "engine/formats/NrbfWriter.h"

#include <bit>
#include <cstring>
#include <deque>
#include <set>

#include "engine/formats/NrbfReader.h"

namespace wh {
namespace {

// Holds the state of a single pass; the sets stay filled after Run, so each Write needs a new
// instance. It keeps a reference to the graph and raw pointers to its class metadata, so the graph
// must stay alive and unchanged meanwhile.
class Emitter {
public:
    explicit Emitter(const NrbfGraph& graph) : Graph_(graph) {}

    // Assigns out at the very end, so the partial buffer of a failed run never reaches the caller.
    bool Run(std::vector<std::uint8_t>& out, std::string& error) {
        Byte(NrbfRecord::SerializationHeader);
        I32(Graph_.RootId);
        I32(Graph_.HeaderId);
        I32(1);
        I32(0);
        // Libraries come before the objects because class records name them by id.
        for (const auto& [id, name] : Graph_.Libraries) {
            Byte(NrbfRecord::BinaryLibrary);
            I32(id);
            String(name);
        }
        // The root has to be known to exist before it is queued, since Drain fetches objects with
        // at, which throws for an unknown id.
        if (!Graph_.Root()) {
            return Fail(error, "root object " + std::to_string(Graph_.RootId) + " does not exist");
        }
        Enqueue(Graph_.RootId);
        if (!Drain(error)) {
            return false;
        }
        // Unreferenced objects still belong to the graph; they follow in id order.
        for (const auto& entry : Graph_.Objects) {
            // Offering each id is harmless, as Enqueue ignores one queued before and Drain skips
            // one already written. Draining inside the loop writes what a leftover object
            // references before moving to the next id.
            Enqueue(entry.first);
            if (!Drain(error)) {
                return false;
            }
        }
        Byte(NrbfRecord::MessageEnd);
        out = std::move(Out_);
        return true;
    }

private:
    const NrbfGraph& Graph_;
    std::vector<std::uint8_t> Out_;
    std::deque<std::int32_t> Queue_;
    // Ids are never removed from this set, so an object enters the queue at most once.
    std::set<std::int32_t> Queued_;
    // Ids whose record has been started, including inline ones that were never queued.
    std::set<std::int32_t> Written_;
    std::vector<std::pair<const NrbfClass*, std::int32_t>>
        Classes_; ///< metadata written, by defining object id

    // A record may queue further targets, so this runs until nothing is left. The queue keeps long
    // reference chains off the call stack and lets cycles end: with A and B pointing at each
    // other, each is queued once.
    bool Drain(std::string& error) {
        while (!Queue_.empty()) {
            const std::int32_t id = Queue_.front();
            Queue_.pop_front();
            // A popped id may be written already: a string defined inline is queued when a second
            // reference to it is met.
            if (!Written_.contains(id) && !TopLevel(Graph_.Objects.at(id), error)) {
                return false;
            }
        }
        return true;
    }

    static bool Fail(std::string& error, std::string text) {
        error = std::move(text);
        return false;
    }

    void Enqueue(std::int32_t id) {
        if (Queued_.insert(id).second) {
            Queue_.push_back(id);
        }
    }

    void Byte(NrbfRecord record) { Out_.push_back(static_cast<std::uint8_t>(record)); }
    void U8(std::uint8_t v) { Out_.push_back(v); }

    // Copies the value's bytes as they lie in memory, which is the little-endian order of the
    // format; the assertion stops the build on other hosts. T sets the width, so callers cast to
    // the exact type first.
    template <class T> void Fixed(T v) {
        static_assert(std::endian::native == std::endian::little);
        const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
        Out_.insert(Out_.end(), p, p + sizeof(T));
    }
    void I32(std::int32_t v) { Fixed(v); }

    // Writes the length in bytes, not characters, seven bits at a time with the low bits first; a
    // set high bit means another length byte follows. A length of 300 becomes AC 02: 300 & 7F is
    // 2C, plus the high bit, then 300 >> 7 is 2.
    void String(std::string_view s) {
        auto length = static_cast<std::uint32_t>(s.size());
        // The body runs at least once, so an empty string still gets its single zero length byte.
        do {
            std::uint8_t b = length & 0x7F;
            length >>= 7;
            if (length) {
                b |= 0x80;
            }
            U8(b);
        } while (length);
        Out_.insert(Out_.end(), s.begin(), s.end());
    }

    // Expects a valid scalar value, which the Char case checks beforehand. U+20AC takes the
    // three-byte branch and gives E2 82 AC.
    void Utf8(char32_t cp) {
        if (cp < 0x80) {
            U8(static_cast<std::uint8_t>(cp));
        } else if (cp < 0x800) {
            U8(static_cast<std::uint8_t>(0xC0 | (cp >> 6)));
            U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            U8(static_cast<std::uint8_t>(0xE0 | (cp >> 12)));
            U8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
            U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
        } else {
            U8(static_cast<std::uint8_t>(0xF0 | (cp >> 18)));
            U8(static_cast<std::uint8_t>(0x80 | ((cp >> 12) & 0x3F)));
            U8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
            U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
        }
    }

    // Writes the bare value without a type tag. The type is already in the stream, from class
    // metadata, an array header or the byte Reference puts in front, so a value of another type
    // would be misread and is an error here.
    bool Primitive(const NrbfValue& v, NrbfPrimitive type, std::string& error, const std::string& where) {
        if (!v.IsPrimitive() || v.Type() != type) {
            return Fail(error, where + ": expected a " + std::string(NrbfPrimitiveName(type)) + " value");
        }
        const auto& raw = v.Raw();
        // Values are held in wide alternatives: signed integers as int64, unsigned ones and Char
        // as uint64, both real types as double. std::get throws when a case names the wrong one,
        // so a new case must use the alternative its type is stored in.
        switch (type) {
        case NrbfPrimitive::Boolean:
            U8(std::get<bool>(raw) ? 1 : 0);
            break;
        case NrbfPrimitive::Byte:
            U8(static_cast<std::uint8_t>(std::get<std::uint64_t>(raw)));
            break;
        case NrbfPrimitive::SByte:
            Fixed(static_cast<std::int8_t>(std::get<std::int64_t>(raw)));
            break;
        case NrbfPrimitive::Char: {
            const auto cp = static_cast<char32_t>(std::get<std::uint64_t>(raw));
            // Surrogates D800 to DFFF and anything above 10FFFF have no UTF-8 form, so they fail
            // before a byte is written for them.
            if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                return Fail(error, where + ": Char " + std::to_string(cp) + " is not a Unicode scalar value");
            }
            Utf8(cp);
            break;
        }
        case NrbfPrimitive::Int16:
            Fixed(static_cast<std::int16_t>(std::get<std::int64_t>(raw)));
            break;
        case NrbfPrimitive::UInt16:
            Fixed(static_cast<std::uint16_t>(std::get<std::uint64_t>(raw)));
            break;
        case NrbfPrimitive::Int32:
            Fixed(static_cast<std::int32_t>(std::get<std::int64_t>(raw)));
            break;
        case NrbfPrimitive::UInt32:
            Fixed(static_cast<std::uint32_t>(std::get<std::uint64_t>(raw)));
            break;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::TimeSpan:
            Fixed(std::get<std::int64_t>(raw));
            break;
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::DateTime:
            Fixed(std::get<std::uint64_t>(raw));
            break;
        case NrbfPrimitive::Single:
            Fixed(static_cast<float>(std::get<double>(raw)));
            break;
        case NrbfPrimitive::Double:
            Fixed(std::get<double>(raw));
            break;
        case NrbfPrimitive::None:
            return Fail(error, where + ": primitive slot without a type");
        }
        return true;
    }

    // Writes the details that follow a type's kind byte, which the caller has already emitted.
    // Kinds that reach the default branch have none.
    bool TypeInfo(const NrbfMemberType& type, std::string& error, const std::string& where) {
        switch (type.Binary) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            if (!NrbfPrimitiveSupported(static_cast<std::uint8_t>(type.Primitive))) {
                return Fail(error, where + ": unsupported primitive type");
            }
            U8(static_cast<std::uint8_t>(type.Primitive));
            break;
        case NrbfBinaryType::SystemClass:
            String(type.ClassName);
            break;
        case NrbfBinaryType::Class:
            if (!Graph_.Libraries.contains(type.LibraryId)) {
                return Fail(error, where + ": library " + std::to_string(type.LibraryId) + " does not exist");
            }
            String(type.ClassName);
            I32(type.LibraryId);
            break;
        default:
            break;
        }
        return true;
    }

    /// A value in a non-primitive slot.
    bool Reference(const NrbfValue& v, std::string& error, const std::string& where) {
        if (v.IsNull()) {
            Byte(NrbfRecord::ObjectNull);
            return true;
        }
        // A non-primitive slot does not tell the type of a primitive stored in it, so the value
        // carries its own type byte.
        if (v.IsPrimitive()) {
            Byte(NrbfRecord::MemberPrimitiveTyped);
            U8(static_cast<std::uint8_t>(v.Type()));
            return Primitive(v, v.Type(), error, where);
        }
        const NrbfObject* target = Graph_.Find(v.RefId());
        if (!target) {
            return Fail(error, where + ": reference to missing object " + std::to_string(v.RefId()));
        }
        // The first use defines the string in place together with its id; later uses fall through
        // to a reference to that id.
        if (target->Kind == NrbfObjectKind::String && !Written_.contains(target->Id)) {
            return StringRecord(*target);
        }
        // A value type goes inline where it is used: the runtime's reader fills
        // the members of one met out of line only after it has been copied into
        // its holder, so the holder would keep a pair with null members.
        if (target->Kind == NrbfObjectKind::Class && target->Class && target->Class->ValueType &&
            !Written_.contains(target->Id)) {
            return ClassRecord(*target, error, where);
        }
        // The target may come later in the stream, as forward references are allowed. Queueing it
        // here guarantees that its definition follows.
        Byte(NrbfRecord::MemberReference);
        I32(target->Id);
        Enqueue(target->Id);
        return true;
    }

    bool StringRecord(const NrbfObject& object) {
        Written_.insert(object.Id);
        Byte(NrbfRecord::BinaryObjectString);
        I32(object.Id);
        String(object.Text);
        return true;
    }

    // Writes values in order, typed either one by one through types (class members) or all alike
    // through elementType (arrays). The caller passes one and leaves the other null; types needs
    // an entry for each value, which ClassRecord checks beforehand.
    bool Slots(const std::vector<NrbfValue>& values, const NrbfMemberType* types,
               const NrbfMemberType* elementType, bool nullRuns, std::string& error,
               const std::string& where) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const NrbfMemberType& type = types ? types[i] : *elementType;
            const std::string at = where + "[" + std::to_string(i) + "]";
            // Primitive slots have no record around them, so this test comes before the null
            // handling and a null there is an error.
            if (type.Binary == NrbfBinaryType::Primitive) {
                if (!Primitive(values[i], type.Primitive, error, at)) {
                    return false;
                }
                continue;
            }
            if (nullRuns && values[i].IsNull()) {
                std::size_t run = 1;
                while (i + run < values.size() && values[i + run].IsNull()) {
                    ++run;
                }
                // Picks the shortest record for the run: one null has its own code, 2 to 255 fit a
                // one-byte count, and from 256 on the count takes four bytes.
                if (run == 1) {
                    Byte(NrbfRecord::ObjectNull);
                } else if (run < 256) {
                    Byte(NrbfRecord::ObjectNullMultiple256);
                    U8(static_cast<std::uint8_t>(run));
                } else {
                    Byte(NrbfRecord::ObjectNullMultiple);
                    I32(static_cast<std::int32_t>(run));
                }
                // The loop's own increment adds the last step: a run of 3 starting at index 5
                // moves i to 7, and the next pass begins at 8.
                i += run - 1;
                continue;
            }
            if (!Reference(values[i], error, at)) {
                return false;
            }
        }
        return true;
    }

    // Writes an object taken from the queue. A value-type object can arrive here too, as the root
    // or as a leftover that nothing references.
    bool TopLevel(const NrbfObject& object, std::string& error) {
        const std::string where = "object " + std::to_string(object.Id);
        switch (object.Kind) {
        case NrbfObjectKind::String:
            return StringRecord(object);
        case NrbfObjectKind::Class:
            return ClassRecord(object, error, where);
        case NrbfObjectKind::Array:
            return ArrayRecord(object, error, where);
        }
        return Fail(error, where + ": unknown object kind");
    }

    bool ClassRecord(const NrbfObject& object, std::string& error, const std::string& where) {
        if (!object.Class) {
            return Fail(error, where + ": class object without metadata");
        }
        const NrbfClass& cls = *object.Class;
        // Slots indexes the types by value position and the stream pairs names with types, so all
        // three counts have to agree before anything is written.
        if (cls.MemberNames.size() != cls.MemberTypes.size() ||
            object.Values.size() != cls.MemberNames.size()) {
            return Fail(error, where + " (" + cls.Name + "): member names, types and values differ in count");
        }
        // Marked before the members are written, so a value-type object that leads back to itself
        // gets a reference instead of endless recursion.
        Written_.insert(object.Id);
        std::int32_t metadataId = 0;
        for (const auto& [known, id] : Classes_) {
            // The pointer test settles the usual case of shared metadata cheaply; the comparison
            // by value also joins equal classes held in separate objects.
            if (known == &cls || *known == cls) {
                metadataId = id;
                break;
            }
        }
        if (metadataId != 0) {
            Byte(NrbfRecord::ClassWithId);
            I32(object.Id);
            I32(metadataId);
        } else {
            if (!cls.System && !Graph_.Libraries.contains(cls.LibraryId)) {
                return Fail(error, where + " (" + cls.Name + "): library " + std::to_string(cls.LibraryId) +
                                       " does not exist");
            }
            // Later instances name this object's id as their metadata: if object 5 is the first of
            // its class, object 6 is written as ClassWithId with 6 and 5. It is registered before
            // the members because one of them may be an inline object of the same class.
            Classes_.emplace_back(&cls, object.Id);
            Byte(cls.System ? NrbfRecord::SystemClassWithMembersAndTypes
                            : NrbfRecord::ClassWithMembersAndTypes);
            I32(object.Id);
            String(cls.Name);
            I32(static_cast<std::int32_t>(cls.MemberNames.size()));
            for (const auto& name : cls.MemberNames) {
                String(name);
            }
            // All kind bytes come first and all details after them, so this loop and the next
            // cannot be merged.
            for (const auto& type : cls.MemberTypes) {
                U8(static_cast<std::uint8_t>(type.Binary));
            }
            for (std::size_t i = 0; i < cls.MemberTypes.size(); ++i) {
                if (!TypeInfo(cls.MemberTypes[i], error, where + "." + cls.MemberNames[i])) {
                    return false;
                }
            }
            if (!cls.System) {
                I32(cls.LibraryId);
            }
        }
        // The runtime writes each null member as its own record.
        return Slots(object.Values, cls.MemberTypes.data(), nullptr, false, error,
                     where + " (" + cls.Name + ")");
    }

    // Each kind has its own header layout, but all of them end in Slots with null runs enabled.
    // Note that the element type comes after the length.
    bool ArrayRecord(const NrbfObject& object, std::string& error, const std::string& where) {
        Written_.insert(object.Id);
        const auto length = static_cast<std::int32_t>(object.Values.size());
        switch (object.ArrayKind) {
        case NrbfArrayKind::Primitive: {
            Byte(NrbfRecord::ArraySinglePrimitive);
            I32(object.Id);
            I32(length);
            if (!NrbfPrimitiveSupported(static_cast<std::uint8_t>(object.ElementType.Primitive))) {
                return Fail(error, where + ": primitive array without a supported element type");
            }
            U8(static_cast<std::uint8_t>(object.ElementType.Primitive));
            // Rebuilt from the primitive type alone, so Slots takes its primitive path whatever
            // kind ElementType.Binary holds.
            const NrbfMemberType element = NrbfMemberType::Of(object.ElementType.Primitive);
            return Slots(object.Values, nullptr, &element, true, error, where);
        }
        case NrbfArrayKind::Object:
        case NrbfArrayKind::String: {
            Byte(object.ArrayKind == NrbfArrayKind::Object ? NrbfRecord::ArraySingleObject
                                                           : NrbfRecord::ArraySingleString);
            I32(object.Id);
            I32(length);
            // Neither of these headers has an element type, so the elements are written as untyped
            // slots through Reference.
            const NrbfMemberType element = NrbfMemberType::AnyObject();
            return Slots(object.Values, nullptr, &element, true, error, where);
        }
        case NrbfArrayKind::Binary: {
            Byte(NrbfRecord::BinaryArray);
            I32(object.Id);
            U8(0); // single-dimension
            // One dimension, so exactly one length follows.
            I32(1);
            I32(length);
            U8(static_cast<std::uint8_t>(object.ElementType.Binary));
            if (!TypeInfo(object.ElementType, error, where)) {
                return false;
            }
            // The declared element type decides the form: primitive elements are written bare,
            // others as records.
            return Slots(object.Values, nullptr, &object.ElementType, true, error, where);
        }
        }
        return Fail(error, where + ": unknown array kind");
    }
};

} // namespace

// Runs a fresh Emitter on the graph. The caller's error string is touched on failure alone and may
// be null.
std::optional<std::vector<std::uint8_t>> NrbfWriter::Write(const NrbfGraph& graph, std::string* error) {
    std::vector<std::uint8_t> out;
    std::string message;
    if (!Emitter(graph).Run(out, message)) {
        if (error) {
            *error = message;
        }
        return std::nullopt;
    }
    return out;
}

} // namespace wh
