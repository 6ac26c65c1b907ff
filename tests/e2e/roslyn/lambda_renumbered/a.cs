using System;

public delegate int IntOp(int x);

public class Player {
    public int Damage(int level) { return level * 2; }
    public int Heal(int hp) { IntOp g = x => x + 1; return g(hp); }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("damage " + p.Damage(3));
        Console.WriteLine("heal " + p.Heal(3));
    }
}
