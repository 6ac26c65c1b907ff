// Both sides insert a statement at one place in Main: which runs first is a
// choice that neither side made, so with --merge-bodies a collision as
// without it.
using System;

public class Program {
    public static void Main() {
        Console.WriteLine("start");
        Console.WriteLine("mod");
        Console.WriteLine("end");
    }
}
