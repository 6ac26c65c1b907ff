// Release 1.1: a new version line and a balance fix of the damage.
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
        return 100;
    }

    public int Damage(int level)
    {
        return level * 2 + 1;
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
        Console.WriteLine("Game 1.1");
        Console.WriteLine(player.Status());
        Console.WriteLine("damage at level 3: " + player.Damage(3));
    }
}
