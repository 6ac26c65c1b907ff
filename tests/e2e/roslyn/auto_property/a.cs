using System;

public class Player {
    public int Health { get; set; } = 100;

    public string Describe() {
        return "health " + Health;
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine(new Player().Describe());
    }
}
