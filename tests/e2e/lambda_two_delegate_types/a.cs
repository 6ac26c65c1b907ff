using System;
using System.Collections.Generic;

public delegate int IntOp(int x);

public class Player {
    public int Damage(int level) { return level * 2; }
    public string Name(string s) { return s; }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("damage " + p.Damage(3));
        Console.WriteLine("name " + p.Name("Ann"));
    }
}
