using System;

public class Player {
    // The mod raises the starting health and adds armour.
    public int Health { get; set; } = 250;

    public int Armor { get; } = 5;

    public string Describe() {
        return "health " + Health + ", armor " + Armor;
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine(new Player().Describe());
    }
}
