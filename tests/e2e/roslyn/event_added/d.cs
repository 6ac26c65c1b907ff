using System;

public class Door {
    public event Action<string> Opened;

    public event Action<string> Closed;

    public void Open(string who) {
        Console.WriteLine("the door opens");
        Opened?.Invoke(who);
        Closed?.Invoke(who);
    }

    public bool Locked() {
        return false;
    }
}

public class Program {
    static void Greet(string who) {
        Console.WriteLine("welcome to the castle, " + who);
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
