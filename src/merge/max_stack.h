#pragma once

// The least max stack that the merge gives a method it writes with the mod's
// code: the assembler's default, since the mod's code may need more stack than
// its method declares.
// - A method that the mod changed and the release kept as the original is
//   applied with the mod's max stack raised to this when lower; a release
//   method that equals the mod's but for that raise already has the mod's
//   change.
// - A method whose body --merge-bodies merges with the release's gets the
//   largest of the original's max stack, the mod's and the release's summed,
//   and this.
inline constexpr int kMaxStackFloor = 8;
