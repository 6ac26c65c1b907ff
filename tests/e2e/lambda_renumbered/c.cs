using System;

public delegate int IntOp(int x);

public class Player {
    public int Damage(int level) { return level * 2; }
    // The release's new lambda comes before Heal's: it takes the original's
    // cache field, and Heal's moves on to the next, as in the mod.
    public int Attack(int power) { IntOp a = x => x - 1; return a(power); }
    public int Heal(int hp) { IntOp g = x => x + 1; return g(hp); }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("damage " + p.Damage(3));
        Console.WriteLine("attack " + p.Attack(3));
        Console.WriteLine("heal " + p.Heal(3));
    }
}
