using System;

public class Door {
    public event Action<string> Opened;

    // The mod adds an event that tells who closes the door.
    public event Action<string> Closed;

    public void Open(string who) {
        Console.WriteLine("the door opens");
        Opened?.Invoke(who);
        Closed?.Invoke(who);
    }
}

public class Program {
    static void Greet(string who) {
        Console.WriteLine("welcome, " + who);
    }

    static void Bye(string who) {
        Console.WriteLine("farewell, " + who);
    }

    public static void Main() {
        Door door = new Door();
        door.Opened += Greet;
        door.Closed += Bye;
        door.Open("knight");
    }
}
