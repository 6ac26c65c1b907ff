#pragma once

class CompilerNameClashes;
class FieldData;
class WithheldUsers;

// Choices of the user that change what the merge does.
struct MergeOptions {
  // Carry classes that the mod added (and the release lacks) over whole, and
  // place every new member or class after the nearest earlier neighbour that
  // the release still has, instead of rejecting them.
  bool carryNew = false;
  // The mod's members whose compiler-generated names the release uses for
  // other things, of the class being merged; never taken for the release's.
  const CompilerNameClashes* compilerNameClashes = nullptr;
  // Merge a method that both the mod and the release changed, where their
  // changes do not touch, instead of rejecting it as a collision.
  bool mergeBodies = false;
  // Compares fields laid over data by the bytes of their data runs.
  const FieldData* fieldData = nullptr;
  // The mod's code, in the class being merged, that uses a compiler-named
  // thing of the mod that the run does not carry: rejected, not carried.
  const WithheldUsers* withheldUsers = nullptr;
};
