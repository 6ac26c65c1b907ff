using System;

public class Player {
    public int Health { get; set; } = 250;

    public int Armor { get; } = 5;

    public string Describe() {
        return "health " + Health + ", armor " + Armor;
    }

    public string Name => "hero";
}

public class Program {
    public static void Main() {
        Player player = new Player();
        Console.WriteLine("Game 2.0: " + player.Name);
        Console.WriteLine(player.Describe());
    }
}
