// Release 1.0 with a mod: more starting health, much more damage.
using System;

public class Player
{
    private int health;

    public Player()
    {
        health = StartingHealth();
    }

    public static int StartingHealth()
    {
        return 250;
    }

    public int Damage(int level)
    {
        return level * 10;
    }

    public string Status()
    {
        return "health " + health;
    }
}

public class Game
{
    public static void Main()
    {
        Player player = new Player();
        Console.WriteLine("Game 1.0");
        Console.WriteLine(player.Status());
        Console.WriteLine("damage at level 3: " + player.Damage(3));
    }
}
