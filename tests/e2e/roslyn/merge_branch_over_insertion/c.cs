// Both sides append a statement at the end of Hit: the mod prints the
// health, the release clamps it at 0. Merged, the release's `if` would jump
// over the mod's line to the ret, so the line would print only when the clamp
// runs: with --merge-bodies a collision as without it.
using System;

public class Player {
    public int Health = 100;

    public void Hit(int damage) {
        Health -= damage;
        if (Health < 0) Health = 0;
    }
}

public class Program {
    public static void Main() {
        Player player = new Player();
        player.Hit(70);
        player.Hit(70);
        Console.WriteLine("health " + player.Health);
    }
}
