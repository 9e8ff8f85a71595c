/*
 * Finds argument blocks for a call or variable by trial: it encodes many combinations of field
 * kinds, asks the declaration which ones it decodes, and sorts the blocks into taken and refused.
 * Shapes lists the combinations, Encode writes one, and Collect does the asking for the public
 * methods. The two write methods then wrap a block in a message for a given object and behaviour.
 */
#include "tools/fuzz/Kit/HostileCalls.h"

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>

namespace Gearvolt {

namespace {

using Field = std::function<void(ByteWriter&, std::size_t)>;

// One way to encode an argument: Write puts out edge value number i, which must be below Values.
struct Kind {
  std::size_t Values;
  Field Write;
};

// Index 0 has to stay an ordinary value, because Encode uses it for the fields that are not being
// varied.
const std::vector<float>& EdgeFloats() {
  static const std::vector<float> values{0.0f,
                                         -0.0f,
                                         std::numeric_limits<float>::max(),
                                         std::numeric_limits<float>::lowest(),
                                         std::numeric_limits<float>::denorm_min(),
                                         1e30f,
                                         -1e30f,
                                         std::numeric_limits<float>::quiet_NaN(),
                                         std::numeric_limits<float>::infinity(),
                                         -std::numeric_limits<float>::infinity()};
  return values;
}

/// The ways one argument can travel, each with its edge values; value 0 is a plain one.
const std::vector<Kind>& Kinds() {
  static const std::vector<std::int64_t> signedValues{0,
                                                      1,
                                                      -1,
                                                      std::numeric_limits<std::int32_t>::max(),
                                                      std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int64_t>::max(),
                                                      std::numeric_limits<std::int64_t>::min()};
  static const std::vector<std::uint64_t> unsignedValues{0, 1, std::numeric_limits<std::uint32_t>::max(),
                                                         std::numeric_limits<std::uint64_t>::max()};
  static const std::vector<std::int32_t> wideValues{
      0, -1, 1, 7, 31, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()};
  static const std::vector<Kind> kinds{
      {signedValues.size(), [](ByteWriter& w, std::size_t i) { w.PackedSigned(signedValues[i]); }},
      {unsignedValues.size(), [](ByteWriter& w, std::size_t i) { w.PackedUnsigned(unsignedValues[i]); }},
      {EdgeFloats().size(), [](ByteWriter& w, std::size_t i) { w.Float(EdgeFloats()[i]); }},
      {EdgeFloats().size(),
       [](ByteWriter& w, std::size_t i) {
         const float v = EdgeFloats()[i];
         // The middle axis is negated so that one vector holds both signs: index 2 gives (max,
         // -max, max).
         w.Vector(Vector3(v, -v, v));
       }},
      {3, [](ByteWriter& w, std::size_t i) { w.Byte(static_cast<std::uint8_t>(i == 2 ? 255 : i)); }},
      {wideValues.size(), [](ByteWriter& w, std::size_t i) { w.Int32(wideValues[i]); }},
      {3,
       [](ByteWriter& w, std::size_t i) {
         // The flag and the text form one kind. Index 0 is an empty text, 1 is 20000 letters, and
         // 2 is a single zero character, which a C string would take for its end.
         w.Bool(true);
         w.String(i == 0 ? std::string() : std::string(i == 1 ? 20000 : 1, i == 1 ? 'W' : '\0'));
       }},
  };
  return kinds;
}

/// Every sequence of up to three kinds, as indices into Kinds().
std::vector<std::vector<std::size_t>> Shapes() {
  // The empty shape comes first and covers calls without arguments. With the 7 kinds above the
  // total is 1 + 7 + 49 + 343 = 400 shapes, so each added kind or longer arity multiplies the
  // work.
  std::vector<std::vector<std::size_t>> shapes{{}};
  const std::size_t kinds = Kinds().size();
  for (std::size_t arity = 1; arity <= 3; ++arity) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < arity; ++i) count *= kinds;
    for (std::size_t n = 0; n < count; ++n) {
      std::vector<std::size_t> shape;
      // Reads n as a number in base `kinds`, lowest digit first: with 7 kinds and arity 2, n = 9
      // gives the shape {2, 1}.
      for (std::size_t i = 0, rest = n; i < arity; ++i, rest /= kinds) shape.push_back(rest % kinds);
      shapes.push_back(shape);
    }
  }
  return shapes;
}

/// The block of `shape` with field `varied` at value `value` and the others plain.
ByteBlock Encode(const std::vector<std::size_t>& shape, std::size_t varied, std::size_t value) {
  ByteWriter writer;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const Kind& kind = Kinds()[shape[i]];
    // A `varied` equal to the shape's size matches no field, which is how Collect asks for the
    // plain block. The remainder keeps the index within the kind's values.
    kind.Write(writer, i == varied ? value % kind.Values : 0);
  }
  return ByteBlock(writer.Data().begin(), writer.Data().end());
}

/// Every block of every shape with one field at an edge value, the plain block first.
template <class Decodes>
void Collect(Decodes decodes, std::set<ByteBlock>& taken, std::set<ByteBlock>& refused) {
  for (const auto& shape : Shapes()) {
    ByteBlock plain = Encode(shape, shape.size(), 0);
    ByteReader probe(plain);
    // A shape refused in its plain form is dropped whole, so the refused set holds only edge
    // values of shapes that otherwise fit.
    if (!decodes(probe)) continue;
    taken.insert(plain);
    for (std::size_t field = 0; field < shape.size(); ++field) {
      // Value 0 is the plain block, already taken. One field varies at a time, so the blocks per
      // shape grow with the sum of the value counts, not their product.
      for (std::size_t value = 1; value < Kinds()[shape[field]].Values; ++value) {
        ByteBlock block = Encode(shape, field, value);
        ByteReader reader(block);
        (decodes(reader) ? taken : refused).insert(std::move(block));
      }
    }
  }
}

}  // namespace

// Different shapes can encode to the same bytes; the set keeps one of each and returns them in
// byte order, the same on every run.
std::vector<ByteBlock> HostileCalls::WellFormed(const RpcBase& call) {
  std::set<ByteBlock> taken, refused;
  Collect([&call](ByteReader& reader) { return call.Decodes(reader); }, taken, refused);
  return {taken.begin(), taken.end()};
}

std::vector<ByteBlock> HostileCalls::IllFormed(const RpcBase& call) {
  std::set<ByteBlock> taken, refused;
  Collect([&call](ByteReader& reader) { return call.Decodes(reader); }, taken, refused);
  // Each taken block yields one that is a byte too long and, unless it is empty, one that lacks
  // its last byte.
  for (const ByteBlock& block : taken) {
    ByteBlock longer = block;
    longer.push_back(0x80);
    refused.insert(longer);
    if (!block.empty()) refused.insert(ByteBlock(block.begin(), block.end() - 1));
  }
  // A lengthened or shortened block may equal another that the call takes, so those are removed
  // and the two lists never overlap.
  std::erase_if(refused, [&taken](const ByteBlock& block) { return taken.count(block) != 0; });
  return {refused.begin(), refused.end()};
}

std::vector<ByteBlock> HostileCalls::WellFormed(const NetworkVariableBase& variable) {
  std::set<ByteBlock> taken, refused;
  // A value counts as taken only if the check passes and has used up every byte; leftovers mean
  // that the shape does not fit.
  Collect([&variable](ByteReader& reader) { return variable.Check(reader) && reader.AtEnd(); }, taken, refused);
  return {taken.begin(), taken.end()};
}

// The arguments are not checked here, so refused blocks can be sent too. The message is added to
// the caller's writer, which can gather several before it is sent.
void HostileCalls::WriteCall(MessageWriter& writer, const NetworkObject& object, std::size_t behaviour,
                             const RpcBase& call, std::span<const std::uint8_t> arguments) {
  ByteWriter& body = writer.Begin(MessageKind::Call);
  body.PackedUnsigned(object.Id());
  body.PackedUnsigned(behaviour);
  body.PackedUnsigned(static_cast<std::uint64_t>(call.Index()));
  body.Raw(arguments);
  writer.End();
}

void HostileCalls::WriteVariable(MessageWriter& writer, const NetworkObject& object, std::size_t behaviour,
                                 const NetworkVariableBase& variable, std::span<const std::uint8_t> value) {
  ByteWriter& body = writer.Begin(MessageKind::Variable);
  body.PackedUnsigned(object.Id());
  body.PackedUnsigned(behaviour);
  body.PackedUnsigned(static_cast<std::uint64_t>(variable.Index()));
  body.Raw(value);
  writer.End();
}

}  // namespace Gearvolt
