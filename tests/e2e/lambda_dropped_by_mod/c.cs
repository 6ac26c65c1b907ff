using System;

public delegate int IntOp(int x);

public class Player {
    public int Damage(int level) { IntOp f = x => x * 2; return f(level); }
    public int Heal(int hp) { return hp + 1; }
}

public class Program {
    public static void Main() {
        Player p = new Player();
        Console.WriteLine("damage " + p.Damage(3));
        Console.WriteLine("heal " + p.Heal(3));
    }
}
