# cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=name -P EmbedBytes.cmake
# Writes the bytes of INPUT as an array that EmbeddedFonts reads.
file(READ ${INPUT} _hex HEX)
string(LENGTH "${_hex}" _length)
math(EXPR _bytes "${_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _body "${_hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" _body "${_body}")
file(WRITE ${OUTPUT} "// Generated at build time from a font package; do not edit.\n"
  "#include <cstddef>\n#include <cstdint>\n"
  "namespace Gearvolt {\n"
  "extern const std::uint8_t FontBytes_${SYMBOL}[];\n"
  "extern const std::size_t FontSize_${SYMBOL};\n"
  "alignas(4) const std::uint8_t FontBytes_${SYMBOL}[] = {\n${_body}\n};\n"
  "const std::size_t FontSize_${SYMBOL} = ${_bytes};\n"
  "}  // namespace Gearvolt\n")
