using System;

public delegate int IntOp(int x);

public class Player {
    public int Damage(int level) { IntOp f = x => x * 10; return f(level); }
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
