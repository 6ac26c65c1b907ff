#pragma once

// Choices of the user that change what the merge does.
struct MergeOptions {
  // Carry classes that the mod added (and the release lacks) over whole, and
  // place every new member or class after the nearest earlier neighbour that
  // the release still has, instead of rejecting them.
  bool carryNew = false;
  // Merge a method that both the mod and the release changed, where their
  // changes do not touch, instead of rejecting it as a collision.
  bool mergeBodies = false;
};
