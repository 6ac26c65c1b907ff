using System;
using System.Collections.Generic;

public delegate int IntOp(int x);

public class Player {
    public int Kind(string s) { switch (s) { case "sword": return 0; case "axe": return 1; case "bow": return 2; case "staff": return 3; case "dagger": return 4; case "mace": return 5; case "spear": return 6; case "club": return 7; default: return -1; } }
    public int Rank(string r) { return 0; }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("kind " + p.Kind("bow") + " " + p.Kind("club"));
        Console.WriteLine("rank " + p.Rank("major"));
    }
}
