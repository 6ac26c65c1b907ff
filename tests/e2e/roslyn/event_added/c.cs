using System;

public class Door {
    public event Action<string> Opened;

    public void Open(string who) {
        Console.WriteLine("the door opens");
        Opened?.Invoke(who);
    }

    public bool Locked() {
        return false;
    }
}

public class Program {
    static void Greet(string who) {
        Console.WriteLine("welcome to the castle, " + who);
    }

    public static void Main() {
        Door door = new Door();
        door.Opened += Greet;
        door.Open("knight");
    }
}
