// In Damage the mod changes one statement and the next release the one
// right after it; in Heal both change the one statement (the constant and
// the operation right after it). With --merge-bodies both are collisions as
// without it, since no unchanged statement stands between the changes, and
// the release's methods run.
using System;

public class Combat {
    public static int Damage(int level, int armor) {
        int hit = level * 2;
        int taken = hit - armor;
        return taken < 0 ? 0 : taken;
    }

    public static int Heal(int health) {
        return health + 3;
    }
}

public class Program {
    public static void Main() {
        for (int level = 1; level <= 9; level += 4)
            Console.WriteLine("damage " + level + ": " + Combat.Damage(level, 6));
        Console.WriteLine("heal " + Combat.Heal(10));
    }
}
