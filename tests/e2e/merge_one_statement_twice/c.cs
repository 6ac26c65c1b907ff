// The mod and the release change one statement each its own way: the mod
// makes `d * 2` `d * 10`, the release `d * 2 + 1`. The two changes are apart
// by an unchanged instruction, but blending them would compute `d * 10 + 1`,
// which neither side wrote: with --merge-bodies a collision as without it.
using System;

public class Dice {
    public static int Scale(int d) {
        Console.WriteLine("scaling " + d);
        d = d * 2 + 1;
        return d;
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("scaled " + Dice.Scale(3));
    }
}
