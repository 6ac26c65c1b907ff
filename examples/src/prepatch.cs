// Release 1.0 of a tiny game: the release that the mod was made against.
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
        return level * 2;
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
