# Writes a C++ source that holds the bytes of INPUT as the resource NAME.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${INPUT}.\n#include \"resources/embedded.h\"\n\n"
  "static const unsigned char kBytes[${size}] = {${bytes}};\n"
  "const EmbeddedResource ${SYMBOL}{\"${NAME}\",\n"
  "    std::string_view(reinterpret_cast<const char*>(kBytes), ${size})};\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
