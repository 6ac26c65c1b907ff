using System;

public delegate int IntOp(int x);

public class Player {
    // The mod's lambda is named after the first method ('<Damage>b__0_0',
    // cached in '<>9__0_0'); Heal's keeps its names.
    public int Damage(int level) { IntOp f = x => x * 10; return f(level); }
    public int Heal(int hp) { IntOp g = x => x + 1; return g(hp); }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("damage " + p.Damage(3));
        Console.WriteLine("heal " + p.Heal(3));
    }
}
