using System;

public delegate int IntOp(int x);

public class Player {
    // The mod's lambda comes first: it takes the cache field that the
    // original's lambda in Heal had, and Heal's moves on to the next.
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
