// Both sides append a statement at one place in Main, the mod a number and
// the release a word: which runs first is a choice that neither side made,
// so with --merge-bodies a collision as without it.
using System;

public class Program {
    public static void Main() {
        int score = 3;
        Console.WriteLine("start");
        Console.WriteLine("end");
    }
}
